#pragma once

#include <QLatin1String>
#include <QString>

// The rules by which the web service's answers are read, free of the window
// and its sockets.

// The words that a page with HTTP status 200 may consist of to report a
// failure, in the order of their texts.
constexpr int RemoteAnswerWordCount = 9;
extern const QLatin1String RemoteAnswerWords[RemoteAnswerWordCount];

// Whether an HTTP status or socket error code has a text of its own.
bool IsKnownRemoteStatus(int code);

// What an answer stands for, as RemoteErrorText shows it.
struct RemoteOutcome {
    enum Kind {
        Success,     // status 200 and any other page
        AnswerWord,  // status 200 and a page that is one of RemoteAnswerWords
        KnownStatus, // the text of code
        Generic,     // the generic text, after code when code > 0
        Bare,        // code alone (an unknown status and no socket error)
    };
    Kind kind = Success;
    int code = 0; // the status or socket code the outcome is for
    int word = -1; // AnswerWord: the index in RemoteAnswerWords
};

// The outcome of an answer with this status and this beginning of its page.
// For a status without a text of its own, socketCode is the pending
// request's socket error code (see WebErrorCodeOf), or -1 when there is no
// such socket.
RemoteOutcome RemoteOutcomeOf(int status, const QString &text, int socketCode);

// The models that a configuration page from the remote side may begin with.
struct RemoteModel {
    QLatin1String word;   // the model word, also the page's first text
    QLatin1String letter; // d= of an upload
    QString *alias;       // the model's display name
};
// The model whose word the page begins with, tried in the order Orvel,
// Fenna, Quenda, Ilvar; null for none. With lineEnd the word must be
// followed directly by a CR.
const RemoteModel *ModelOfPage(const QString &page, bool lineEnd);
// The model of a model word, or null.
const RemoteModel *ModelOfWord(const QString &word);

// The number of SM users record lines in ConfigText, whatever its line ends
// (CR, CR LF or LF).
int CountSmUserRecords();
