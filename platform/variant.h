#pragma once

namespace qora {

// The two programs are one code base; the entry point chooses the variant at
// compile time and hands it to the session.
enum class Variant { ThreeD, M };

} // namespace qora
