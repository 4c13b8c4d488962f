#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class ListBox;
}

// The lines of a model template, which say what of the configuration format
// one model lacks and give the model's display name:
//   ALIAS=name     the model's display name
//   T              a page letter alone: the model lacks the page
//   S001 or S*     the record, or every record of the page, is absent
//   S001,3 or H*,7 the field in that column does not apply
// Tabs are ignored, ";" starts a comment, letters are compared without regard
// to case.
namespace MainModule {

// A template line with its tabs, comment and outer blanks removed.
QString CleanTemplateLine(const QString &line);

// The cleaned, non-empty lines of a template's text (CR, CR LF or LF ends).
QStringList TemplateLinesOfText(const QString &text);

// Whether a cleaned line gives the display name, and the name it gives.
bool IsTemplateAliasLine(const QString &line);
QString TemplateAliasOfLine(const QString &line);

// The display name of the first "ALIAS=" line of a template's cleaned
// lines; empty when there is none.
QString FirstTemplateAlias(const QStringList &lines);

// Applies one record rule or field rule to a page list: row tag "z" and "z"
// before the ID for an absent record, cell tag "z" for a field that does not
// apply. Lines that fit no rule change nothing.
void ApplyTemplateLine(platform::ListBox *list, const QString &line);

// Applies a template's cleaned lines in file order: each page-off line is
// handed to pageOff, each record or field rule to ApplyTemplateLine with the
// list that pageList gives for its page. Returns the display name of the
// last "ALIAS=" line, empty when there is none.
QString ApplyTemplateLines(const QStringList &lines, const std::function<platform::ListBox *(int page)> &pageList,
                           const std::function<void(int page)> &pageOff);

} // namespace MainModule
