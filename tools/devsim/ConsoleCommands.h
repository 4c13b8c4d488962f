#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace devsim {

class DeviceSimulator;

// The commands the console program speaks, answered by a simulated device:
// console state, genuineness challenge, information queries, clock, status,
// log, last calls, location, SIM state and PIN, sound and band.
class ConsoleCommands {
public:
    explicit ConsoleCommands(DeviceSimulator &device);

    // Answer lines for a query, replacing the built-in one ("at+creg?" ...).
    void setAnswer(const QString &command, const QList<QByteArray> &lines) { m_answers.insert(command.toLower(), lines); }
    // How the challenge "at#hark=" is answered: Rule, "#HARK: " and the
    // console program's own rule's six digits; FormOnly, "#HARK: " and six
    // other digits (a device whose rule is not that one); Wrong, "#HARK: 0".
    enum class Challenge { Rule, FormOnly, Wrong };
    void setChallenge(Challenge challenge) { m_challenge = challenge; }
    void setGenuine(bool genuine) { m_challenge = genuine ? Challenge::Rule : Challenge::Wrong; }
    void setSimLock(bool on) { m_simLock = on; }
    bool simLock() const { return m_simLock; }
    void setPinCounts(int pin, int puk) { m_pinLeft = pin; m_pukLeft = puk; }
    QString clock() const { return m_clock; }
    QString band() const { return m_band; }
    void setBand(const QString &band) { m_band = band; }
    QString melody() const { return m_melody; }
    // Every sound command received ("at#tone3", "at#melody10,0" ...), lower case.
    QStringList sounds() const { return m_sounds; }

    // The six digits the console program's own rule gives for a challenge
    // of six digits (its "rule" check; the real devices' rule is not known).
    static QString ChallengeAnswer(const QString &challenge);

private:
    bool answer(const QString &command, QList<QByteArray> *lines);

    DeviceSimulator &m_device;
    QMap<QString, QList<QByteArray>> m_answers;
    Challenge m_challenge = Challenge::Rule;
    bool m_simLock = true;
    int m_pinLeft = 3;
    int m_pukLeft = 10;
    QString m_clock = QStringLiteral("3/06/03/24,12:00:00");
    QString m_band = QStringLiteral("4");
    QString m_melody;
    QStringList m_sounds;
};

} // namespace devsim
