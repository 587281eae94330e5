#pragma once
// The persisted drawing parameters (colours, fonts, label options, print and
// plotter parameters) and the data-file names and calculation conditions.
// Filled in by the settings-store code.

namespace qora::data {

struct DrawingSettings {};

} // namespace qora::data
