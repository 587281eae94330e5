#pragma once
// The C library speaks the user's language (system messages such as the
// cause of a failed file operation, the character set) but reads and writes
// numbers with the '.' decimal point: drawn values, dialog texts and files
// must not change with the user's locale.

namespace qora::platform {

// Takes the locale from the environment, all but the number format. Call
// after the toolkit has set up its own (it takes the whole locale).
void UseUserLocaleWithPlainNumbers();

} // namespace qora::platform
