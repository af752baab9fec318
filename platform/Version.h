#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace Plattform {
// The program's four-part version "major.minor.release.build".
QString ProgrammVersion();
std::array<uint32_t, 4> ProgrammVersionTeile();
// The marker by which the version can be read out of the program file:
// "BRISOLANTER_VERSION=" followed by the version, ending in a zero byte.
const char* VersionsMarke();
} // namespace Plattform
