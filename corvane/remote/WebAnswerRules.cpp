/*
 * Sorts the web service's answers into outcomes and finds the device model behind a page or word,
 * without touching the window. RemoteOutcomeOf depends on its arguments alone, while
 * CountSmUserRecords reads the shared ConfigText, so that must hold the copy to be counted. Both
 * model lookups return pointers into one static table, which callers must not delete.
 */
#include "corvane/remote/WebAnswerRules.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"

#include <QStringList>

using namespace MainModule;

// An outcome carries only the index, and WebAnswers.cpp picks its text by it, so both tables must
// change together. Entries stay in upper case because the answer is upper-cased before the
// comparison.
const QLatin1String RemoteAnswerWords[RemoteAnswerWordCount] = {
    QLatin1String("MISSINGPARA"), QLatin1String("FAIL"),  QLatin1String("NOKEY"),
    QLatin1String("NOSIG"),       QLatin1String("NOOP"),  QLatin1String("BADSIG"),
    QLatin1String("INVALIDKEY"),  QLatin1String("INSUFFICIENTCREDITS"), QLatin1String("BADDEST"),
};

namespace {

RemoteModel Models[] = {
    {QLatin1String("Orvel"), QLatin1String("o"), &ModelAliasOrvel},
    {QLatin1String("Fenna"), QLatin1String("f"), &ModelAliasFenna},
    {QLatin1String("Quenda"), QLatin1String("q"), &ModelAliasQuenda},
    {QLatin1String("Ilvar"), QLatin1String("i"), &ModelAliasIlvar},
};

} // namespace

bool IsKnownRemoteStatus(int code)
{
    for (const int known : {400, 403, 404, 500, 503, 102, 103}) {
        if (code == known)
            return true;
    }
    return false;
}

RemoteOutcome RemoteOutcomeOf(int status, const QString &text, int socketCode)
{
    RemoteOutcome outcome;
    outcome.code = status;
    // Runs at most twice, first with the status, then with the socket code. Status 0 with socket
    // code 102 ends as KnownStatus 102; status 0 with socket code 1 ends as Generic with code 1.
    for (bool secondRun = false;; secondRun = true) {
        if (outcome.code == 200) {
            const QString upper = text.toUpper();
            for (int i = 0; i < RemoteAnswerWordCount; ++i) {
                // The whole text must match, so a page that merely begins with such a word still
                // counts as success.
                if (upper == RemoteAnswerWords[i]) {
                    outcome.kind = RemoteOutcome::AnswerWord;
                    outcome.word = i;
                    return outcome;
                }
            }
            outcome.kind = RemoteOutcome::Success;
            return outcome;
        }
        if (IsKnownRemoteStatus(outcome.code)) {
            outcome.kind = RemoteOutcome::KnownStatus;
            return outcome;
        }
        if (secondRun || socketCode < 0) {
            outcome.kind = RemoteOutcome::Generic;
            return outcome;
        }
        if (socketCode == 0) {
            outcome.kind = RemoteOutcome::Bare;
            return outcome;
        }
        outcome.code = socketCode;
    }
}

int CountSmUserRecords()
{
    if (ConfigText.isEmpty())
        return 0;
    // The service's copy may come with CR LF or LF line ends; every line end
    // counts alike, so that no record is missed and no false question about
    // the SIM's capacity is asked.
    int count = 0;
    const QStringList lines = RecordLinesOfText(ConfigText);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('S')))
            ++count;
    }
    return count;
}

const RemoteModel *ModelOfPage(const QString &page, bool lineEnd)
{
    for (const RemoteModel &model : Models) {
        if (!page.startsWith(model.word))
            continue;
        // A page that ends right after the word yields an empty string here and is no match when
        // lineEnd is set.
        if (!lineEnd || page.mid(model.word.size(), 1) == QLatin1String("\r"))
            return &model;
    }
    return nullptr;
}

const RemoteModel *ModelOfWord(const QString &word)
{
    for (const RemoteModel &model : Models) {
        if (word == model.word)
            return &model;
    }
    return nullptr;
}
