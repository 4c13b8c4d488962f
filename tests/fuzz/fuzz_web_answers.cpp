// Fuzzes the reading of the web service's answers: the outcome of a status
// and page, the model line a downloaded page begins with, and the count of
// SM users records in a downloaded configuration.
#include "tests/fuzz/FuzzSupport.h"

#include "corvane/records/MainModule.h"
#include "corvane/remote/WebAnswerRules.h"

#include <cstddef>
#include <cstring>

using namespace MainModule;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first eight bytes are the status and the socket code, the rest
    // the page.
    int numbers[2] = {200, -1};
    if (size >= sizeof(numbers)) {
        std::memcpy(numbers, data, sizeof(numbers));
        data += sizeof(numbers);
        size -= sizeof(numbers);
    }
    // Mostly near the codes that mean something.
    const int status = numbers[0] % 1200;
    const int socketCode = numbers[1] % 1200;
    const QString page = FuzzInputText(data, size);

    const RemoteOutcome outcome = RemoteOutcomeOf(status, page, socketCode);
    switch (outcome.kind) {
    case RemoteOutcome::Success:
    case RemoteOutcome::AnswerWord:
        FUZZ_CHECK(outcome.code == 200 && (status == 200 || socketCode == 200));
        break;
    case RemoteOutcome::KnownStatus: FUZZ_CHECK(IsKnownRemoteStatus(outcome.code)); break;
    case RemoteOutcome::Generic:
    case RemoteOutcome::Bare: FUZZ_CHECK(!IsKnownRemoteStatus(outcome.code) && outcome.code != 200); break;
    }
    FUZZ_CHECK(outcome.code == status || outcome.code == socketCode);
    if (outcome.kind == RemoteOutcome::AnswerWord) {
        FUZZ_CHECK(outcome.word >= 0 && outcome.word < RemoteAnswerWordCount);
        FUZZ_CHECK(page.compare(RemoteAnswerWords[outcome.word], Qt::CaseInsensitive) == 0
                   || page.toUpper() == RemoteAnswerWords[outcome.word]);
    } else {
        FUZZ_CHECK(outcome.word == -1);
    }
    // Any page with status 200 that is none of the words is a success.
    if (status == 200)
        FUZZ_CHECK(outcome.kind == RemoteOutcome::Success || outcome.kind == RemoteOutcome::AnswerWord);

    // The model line.
    for (const bool lineEnd : {false, true}) {
        if (const RemoteModel *model = ModelOfPage(page, lineEnd)) {
            FUZZ_CHECK(page.startsWith(model->word));
            FUZZ_CHECK(ModelOfWord(model->word) == model);
            if (lineEnd)
                FUZZ_CHECK(page.mid(model->word.size(), 1) == QLatin1String("\r"));
            else
                FUZZ_CHECK(ModelOfPage(page, true) == nullptr || ModelOfPage(page, true) == model);
        }
    }
    if (const RemoteModel *model = ModelOfWord(page))
        FUZZ_CHECK(page == model->word && ModelOfPage(page, false) == model);

    // The SM users records, whatever the line ends.
    ConfigText = page;
    const int count = CountSmUserRecords();
    FUZZ_CHECK(count >= 0 && count <= page.count(QLatin1Char('S')));
    QString crOnly = page;
    crOnly.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(QChar(10), QChar(13));
    ConfigText = crOnly;
    FUZZ_CHECK(CountSmUserRecords() == count);
    ConfigText.clear();
    return 0;
}
