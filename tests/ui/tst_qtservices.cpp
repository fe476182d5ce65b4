// The desktop's services as the program uses them, with Qt's own dialogs.
#include "platform/QtServices.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kw;
using namespace Qt::StringLiterals;

class TestQtServices : public QObject
{
    Q_OBJECT
private slots:
    void openFileDialogCannotChangeFiles();
};

void TestQtServices::openFileDialogCannotChangeFiles()
{
    QTemporaryDir dir;
    QtServices services;
    bool seen = false;
    bool readOnly = false;
    QStringList enabledEdits;
    // The zero-delay timer fires only when an event loop turns, which is while the dialog's modal
    // loop runs inside chooseOpenFile below. If no modal file dialog is active by then, seen stays
    // false and the test fails.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        readOnly = dialog->testOption(QFileDialog::ReadOnly);
        // Qt's own dialog offers these in its context menu and as a button;
        // the menu's New Folder follows the button when the menu opens.
        for (const QString &name : {u"qt_delete_action"_s, u"qt_rename_action"_s}) {
            const QAction *action = dialog->findChild<QAction *>(name);
            // A missing action counts the same as an enabled one, so a renamed object name fails
            // the test instead of passing unchecked.
            if (!action || action->isEnabled())
                enabledEdits << name;
        }
        const QWidget *button = dialog->findChild<QWidget *>(u"newFolderButton"_s);
        if (!button || button->isEnabled())
            enabledEdits << u"newFolderButton"_s;
        // The model's read-only flag is checked apart from the widgets, since edits can reach the
        // files through the model itself.
        const auto *model = dialog->findChild<QFileSystemModel *>();
        if (!model || !model->isReadOnly())
            enabledEdits << u"file system model"_s;
        // Rejecting ends the modal loop, so chooseOpenFile returns, and a rejected dialog is
        // expected to give an empty string.
        dialog->reject();
    });
    // The suggested file lies in an empty temporary folder and need not exist.
    const QString chosen = services.chooseOpenFile(nullptr, u"Choose Other Text..."_s,
                                                   u"Text Files (*.txt);;All Files (*.*)"_s, u"txt"_s,
                                                   dir.filePath(u"lesson.txt"_s));
    QVERIFY(seen);
    QCOMPARE(chosen, QString());
    QVERIFY(readOnly);
    QVERIFY2(enabledEdits.isEmpty(), qPrintable(enabledEdits.join(u", "_s)));
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
