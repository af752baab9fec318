#include "platform/Version.h"

#include <QStringList>

#ifndef BRISO_VERSION
#error "BRISO_VERSION must be set by the build"
#endif

extern "C" {
__attribute__((used)) const char kBrisolanterVersionsMarke[] = "BRISOLANTER_VERSION=" BRISO_VERSION;
}

namespace Plattform {

QString ProgrammVersion() { return QString::fromLatin1(BRISO_VERSION); }

std::array<uint32_t, 4> ProgrammVersionTeile() {
    std::array<uint32_t, 4> t{};
    const QStringList teile = ProgrammVersion().split(QChar('.'));
    for (int i = 0; i < 4 && i < teile.size(); ++i) t[static_cast<size_t>(i)] = teile[i].toUInt();
    return t;
}

const char* VersionsMarke() { return kBrisolanterVersionsMarke; }

} // namespace Plattform
