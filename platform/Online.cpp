#include "platform/Plattform.h"

#include <QNetworkInformation>

namespace {
std::optional<bool>& testAntwort() {
    static std::optional<bool> a;
    return a;
}
} // namespace

namespace Plattform {

void SetzeOnlineTest(std::optional<bool> online) { testAntwort() = online; }

bool IstOnline() {
    if (testAntwort()) return *testAntwort();
    // The backend is loaded once per run; without one (no network service) the
    // state cannot be told and counts as online.
    static const bool geladen = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = geladen ? QNetworkInformation::instance() : nullptr;
    if (!info) return true;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local: return false;
    default: return true;  // Unknown, Site, Online
    }
}

} // namespace Plattform
