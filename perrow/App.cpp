/*
 * Start-up works out the program's folder, reads the language, the factory password and the device
 * check from a preferences file one folder up, and keeps them in ConsoleModule's shared variables.
 * A file that is there but is not read brings up a warning, and the start goes on with the values
 * already held. The menu bar is built separately: its Edit items hold no target but look up the
 * focused text control when triggered, and a handler run as the menu opens decides which of them
 * are enabled. The title helpers work only on their arguments and on build-time macros.
 */
#include "perrow/App.h"

#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/ReplyText.h"

#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFiles.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#ifndef PERROW_SHORT_VERSION
// Must expand to a quoted literal, because ShortVersion hands it to QStringLiteral, which takes no
// run-time string.
#define PERROW_SHORT_VERSION "1.0"
#endif
#ifndef PERROW_STAGE_CODE
#define PERROW_STAGE_CODE 3
#endif
#ifndef PERROW_NON_RELEASE
#define PERROW_NON_RELEASE 0
#endif

using namespace ConsoleModule;

namespace {

// The report of a preferences file that is there but was not read.
void ReportPreferencesNotRead(const QString &path, const platform::FileContents &file)
{
    namespace K = ModuleDynamicConstants;
    // The reader's own reason stands unless the result is one of the two that have a text in the
    // user's language.
    QString reason = file.reason;
    if (file.result == platform::FileReading::NotRegular)
        reason = K::K_ErrorFileNotRegular(Language);
    else if (file.result == platform::FileReading::TooLarge)
        reason = K::K_ErrorFileTooLarge(Language);
    // As the configuration program tells of its files: the text, the file
    // and the reason.
    QString message = K::K_ErrorProgramFileNotRead(Language) + QStringLiteral("\n\n") + path;
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    platform::Beep();
    platform::MessageBox::Show(message, platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning);
}

} // namespace

void App_Event_Open()
{
    // Filled before the preferences are read, since PreferencesLanguage is given this list.
    SupportedLanguages = {QStringLiteral("en"), QStringLiteral("it")};
    LineEnd = QStringLiteral("\r\n");
    PathSeparator = QDir::separator();
    // cleanPath drops a trailing slash, so the separator is put back below; code that appends a
    // file name to BaseFolderPath can rely on it.
    BaseFolderPath = QDir::cleanPath(platform::ProgramFolder());
    if (!BaseFolderPath.endsWith(PathSeparator))
        BaseFolderPath += PathSeparator;
    // With the program in /opt/console/bin/ the file looked for is /opt/console/preferences.vqr.
    QDir parent(BaseFolderPath);
    parent.cdUp();
    // Only a regular file of a sane size is read: a pipe or a device of that
    // name would hang the start or exhaust the memory. Anything else leaves
    // the defaults; a file that is there and is not read is reported.
    const QString path = parent.filePath(QStringLiteral("preferences.vqr"));
    const platform::FileContents file = platform::ReadRegularFile(path);
    // The settings change only in this branch. After any other result Language,
    // FactoryDefaultPassword and DeviceCheckSetting keep what they held before the call.
    if (file.result == platform::FileReading::Read) {
        const QString text = platform::DecodeFileText(file.bytes);
        Language = ReplyText::PreferencesLanguage(text, SupportedLanguages);
        FactoryDefaultPassword = ReplyText::PreferencesFactoryPassword(text, FactoryDefaultPassword);
        DeviceCheckSetting = ReplyText::PreferencesDeviceCheck(text);
    } else if (file.result != platform::FileReading::Missing) {
        // A missing file passes without a word. The report is worded in the Language held so far,
        // as no preference has been taken over.
        ReportPreferencesNotRead(path, file);
    }
    // Qt's own buttons, dialogs and menus in the same language as our texts.
    platform::InstallToolkitTranslations(Language);
}

void App_Event_Close() {}

QString ShortVersion() { return QStringLiteral(PERROW_SHORT_VERSION); }

QString AppTitleForBuild(const QString &title, int stageCode, int nonRelease)
{
    // Stage 2 turns "Console" into "Console BETA", and so does stage 3 with a non-release number
    // of 4; stage 3 with 0 leaves it alone. The test of the ending makes a second call on the same
    // title harmless.
    if ((stageCode == 2 || nonRelease != 0) && !title.endsWith(QLatin1String(" BETA")))
        return title + QStringLiteral(" BETA");
    return title;
}

QString AppTitleForBuild(const QString &title) { return AppTitleForBuild(title, PERROW_STAGE_CODE, PERROW_NON_RELEASE); }

namespace {

// The platform's editing commands on the focused text control.

void addEditItem(QMenu *menu, const char *name, const QString &caption, QKeySequence shortcut,
                 void (*lineAction)(QLineEdit *), void (*textAction)(QTextEdit *), void (*plainAction)(QPlainTextEdit *))
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // The shortcut is not tied to the window that holds the menu bar, which fits an action that
    // picks its control by focus.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The function pointers are captured by value, as the parameters are gone when the action
    // fires. With no focused widget, or one of another kind, each cast gives null and nothing
    // happens.
    QObject::connect(action, &QAction::triggered, action, [=] {
        QWidget *focus = QApplication::focusWidget();
        if (auto *line = qobject_cast<QLineEdit *>(focus))
            lineAction(line);
        else if (auto *text = qobject_cast<QTextEdit *>(focus))
            textAction(text);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
            plainAction(plain);
    });
}

} // namespace

void InstallMenuBar(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    // Object names identify the menus and items apart from their captions; the enabling code below
    // compares these names, so renaming an Edit item there means changing it here too.
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction *quit = file->addAction(QStringLiteral("Esci"));
    quit->setObjectName(QStringLiteral("FileQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    // Quitting goes through the window's close event, so a window that refuses to close stays
    // open.
    QObject::connect(quit, &QAction::triggered, window, &QWidget::close);

    QMenu *edit = bar->addMenu(QStringLiteral("Modifica"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    addEditItem(edit, "EditUndo", QStringLiteral("Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                [](QLineEdit *w) { w->undo(); }, [](QTextEdit *w) { w->undo(); }, [](QPlainTextEdit *w) { w->undo(); });
    edit->addSeparator()->setObjectName(QStringLiteral("UntitledMenu1"));
    addEditItem(edit, "EditCut", QStringLiteral("Taglia"), QKeySequence(Qt::CTRL | Qt::Key_X),
                [](QLineEdit *w) { w->cut(); }, [](QTextEdit *w) { w->cut(); }, [](QPlainTextEdit *w) { w->cut(); });
    addEditItem(edit, "EditCopy", QStringLiteral("Copia"), QKeySequence(Qt::CTRL | Qt::Key_C),
                [](QLineEdit *w) { w->copy(); }, [](QTextEdit *w) { w->copy(); }, [](QPlainTextEdit *w) { w->copy(); });
    addEditItem(edit, "EditPaste", QStringLiteral("Incolla"), QKeySequence(Qt::CTRL | Qt::Key_V),
                [](QLineEdit *w) { w->paste(); }, [](QTextEdit *w) { w->paste(); }, [](QPlainTextEdit *w) { w->paste(); });
    // del() on a line edit without a selection would delete the character after the cursor, while
    // the other two controls remove only a selection. The item has no shortcut and is reached
    // through the menu, which enables it only with a selection.
    addEditItem(edit, "EditClear", QStringLiteral("Elimina"), QKeySequence(),
                [](QLineEdit *w) { w->del(); }, [](QTextEdit *w) { w->textCursor().removeSelectedText(); },
                [](QPlainTextEdit *w) { w->textCursor().removeSelectedText(); });
    edit->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    addEditItem(edit, "EditSelectAll", QStringLiteral("Seleziona tutto"), QKeySequence(Qt::CTRL | Qt::Key_A),
                [](QLineEdit *w) { w->selectAll(); }, [](QTextEdit *w) { w->selectAll(); },
                [](QPlainTextEdit *w) { w->selectAll(); });

    // Automatic enabling: an item is enabled only while it applies to the focused control.
    QObject::connect(edit, &QMenu::aboutToShow, edit, [edit] {
        QWidget *focus = QApplication::focusWidget();
        // These stay false when no text control has the focus, which disables all the editing
        // items.
        bool hasSelection = false, editable = false, hasText = false;
        if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            hasSelection = line->hasSelectedText();
            editable = !line->isReadOnly();
            hasText = !line->text().isEmpty();
        } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
            hasSelection = text->textCursor().hasSelection();
            editable = !text->isReadOnly();
            hasText = !text->document()->isEmpty();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
            hasSelection = plain->textCursor().hasSelection();
            editable = !plain->isReadOnly();
            hasText = !plain->document()->isEmpty();
        }
        const bool textControl = qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus)
            || qobject_cast<QPlainTextEdit *>(focus);
        // The separators are in this list too; their names match no branch, so they are left as
        // they are.
        for (QAction *action : edit->actions()) {
            const QString name = action->objectName();
            // Cut and Delete change the text and so need an editable control as well as a
            // selection, while Copy also works in a read-only one. Paste and Undo look only at
            // editability, not at the clipboard or the undo history.
            if (name == QLatin1String("EditCut") || name == QLatin1String("EditClear"))
                action->setEnabled(hasSelection && editable);
            else if (name == QLatin1String("EditCopy"))
                action->setEnabled(hasSelection);
            else if (name == QLatin1String("EditPaste") || name == QLatin1String("EditUndo"))
                action->setEnabled(textControl && editable);
            else if (name == QLatin1String("EditSelectAll"))
                action->setEnabled(hasText);
        }
    });
}
