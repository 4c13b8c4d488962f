#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;
class WindowMain;

namespace platform {
class ImageCanvas;
class ListBox;
} // namespace platform

// What the toolbar tests share: the main window, open with its page area
// at its design place, and the state of a File-mode configuration.
namespace toolbartest {

// Once per test program: headless dialogs, the program's pictures, and the
// main window shown with its page area at (10, 75), 774 by 456.
WindowMain *OpenWindow();

// Before each test: the module-wide state at its start values, then File
// mode of an Orvel configuration; every page list empty; the prompt line,
// the scripted answers, the shown texts and the beeps cleared.
void ResetState();

// Shows page 0 to 9 of the page area.
void ShowPage(int page);

// Rows with the record IDs letter + 001 onwards; the names given fill
// column 1 of the first rows.
void AddRows(platform::ListBox *list, QChar letter, int count, const QStringList &names = {});

// Makes the row one of a record the model lacks, as a model template does.
void MarkAbsent(platform::ListBox *list, int row);

// A control's place in the window's content coordinates.
QPoint OnWindow(const QWidget *control);

// Pointer events as the window's routes receive them.
void Enter(QWidget *control);
void Leave(QWidget *control);
void Press(QWidget *control, QPoint at = QPoint(5, 5));
void Release(QWidget *control, QPoint at = QPoint(5, 5));

// Whether a member shows the pointing hand.
bool PointsHand(const platform::ImageCanvas *member);

// The text of the prompt line.
QString Prompt();

// The texts that message boxes showed since the last reset.
QStringList Shown();

} // namespace toolbartest
