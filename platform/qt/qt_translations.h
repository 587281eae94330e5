#pragma once
// Qt's own texts (the standard open, save, colour, font and print dialogs,
// the message-box buttons) in Japanese, like the rest of the program.

class QCoreApplication;

namespace qora::platform {

// Loads Qt's Japanese catalogue from Qt's translations folder and installs it
// in `app`. Returns false when the catalogue is not installed; the dialogs
// then keep Qt's English texts.
bool InstallQtTranslations(QCoreApplication &app);

} // namespace qora::platform
