// Entry point of Qora3dPlot and QoraMPlot; QORA_VARIANT_M picks the variant.
// The program reads no command line: the data set comes from the settings.
#include "engine/session.h"

#include <memory>

#include "platform/qt/application.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_translations.h"
#include "platform/settings_store.h"
#include "platform/variant.h"
#include "shell/exit_signals.h"
#include "shell/main_window.h"
#include "shell/noninteractive_services.h"

int main(int argc, char **argv) {
  qora::platform::Application app(argc, argv);
  constexpr qora::Variant variant = QORA_VARIANT_M ? qora::Variant::M : qora::Variant::ThreeD;
  const char *programName = variant == qora::Variant::M ? "QoraMPlot" : "Qora3dPlot";
  QApplication::setApplicationName(QString::fromLatin1(programName));
  QApplication::setQuitOnLastWindowClosed(false);
  qora::platform::InstallQtTranslations(app);
  qora::platform::InstallFontSubstitutions();

  qora::platform::SettingsStore store("QoraWinVer5.0");
  auto session = std::make_unique<qora::engine::Session>();
  session->data.variant = variant;
  session->data.store = &store;

  // Unattended runs (tests) get boxes that print and never block.
  std::unique_ptr<qora::platform::MessageBoxes> messages;
  std::unique_ptr<qora::platform::FileDialogs> dialogs;
  qora::platform::QtMessageBoxes *qtMessages = nullptr;
  qora::platform::QtFileDialogs *qtDialogs = nullptr;
  if (qora::shell::nonInteractiveRun()) {
    messages = std::make_unique<qora::shell::NonInteractiveMessageBoxes>();
    dialogs = std::make_unique<qora::shell::NonInteractiveFileDialogs>();
  } else {
    auto m = std::make_unique<qora::platform::QtMessageBoxes>(programName);
    auto d = std::make_unique<qora::platform::QtFileDialogs>();
    qtMessages = m.get();
    qtDialogs = d.get();
    messages = std::move(m);
    dialogs = std::move(d);
  }
  session->data.messages = messages.get();
  session->data.fileDialogs = dialogs.get();

  qora::shell::MainWindow window(*session, variant);
  if (qtMessages) qtMessages->setParent(&window);
  if (qtDialogs) qtDialogs->setParent(&window);
  qora::shell::ExitSignals exitSignals(window);
  if (!window.startUp()) return 0;
  return app.exec();
}
