/*
 * Tells whether the system reports a connection: an answer fixed by a test comes first, and where
 * the system cannot tell, the answer is yes.
 */
#include "platform/Network.h"

#include <QNetworkInformation>

namespace platform {

namespace {
int &networkAnswerForTests()
{
    static int answer = -1;
    return answer;
}
} // namespace

bool NetworkConnectionExists()
{
    if (networkAnswerForTests() >= 0)
        return networkAnswerForTests() == 1;
    // The instance is null until a backend is loaded, so loading is tried only then.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    QNetworkInformation *information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
        return true;
    switch (information->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return false;
    default:
        return true;
    }
}

void SetNetworkAnswerForTests(int answer) { networkAnswerForTests() = answer; }

} // namespace platform
