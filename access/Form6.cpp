/*
 * Builds the name-entry overlay: a panel with first- and last-name fields, Login and Cancel
 * picture buttons, and a close button on the form itself. The constructor reads the stored name
 * once. open() shows the screen, fills the fields and remembers the language code. confirm()
 * checks the fields, writes the name through SettingsStore, emits confirmed and schedules the
 * screen for deletion; back() schedules deletion and then emits cancelled. One event filter,
 * installed on the form, the panel and both fields, capitalises a field when it loses focus and
 * restores button faces when the pointer moves over their background.
 */
#include "access/Form6.h"

#include "access/SettingsStore.h"
#include "app/PictureButton.h"
#include "app/ScreenParts.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>

namespace kw {


Form6::Form6(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("Form6"));
    setAccessibleName(QStringLiteral("Enter your name"));
    setMouseTracking(true);
    // The form filters its own events so that pointer moves over its background reach eventFilter,
    // which restores the close button's face. Mouse tracking is needed for moves to arrive without
    // a button held.
    installEventFilter(this);
    // Same twips size as the welcome panel. Form1::placeOverlays later sets the final geometry
    // exactly over that panel.
    resize(twips(10380), twips(7050));

    auto *title = addCaption(this, QStringLiteral("Label3"), QStringLiteral("Welcome To Tavik Keywright"),
                           twipsRect(0, 500, 10380, 700), 20, true);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: rgb(20, 50, 100);"));

    // The panel around the fields; moving over it restores the two buttons' faces.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Picture1"));
    m_panel->setGeometry(twipsRect(2190, 1650, 6000, 3900));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    // A fixed light ground, so fixed dark ink and white fields on it.
    m_panel->setStyleSheet(QStringLiteral("#Picture1 { background: rgb(250, 252, 255); border: 1px solid rgb(160, 178, 200);"
                                          " border-radius: 6px; }"
                                          " QLabel { color: rgb(20, 30, 45); }"
                                          " QLineEdit { background: white; color: black; border: 1px solid rgb(140, 150, 165);"
                                          " selection-background-color: rgb(48, 140, 198); selection-color: white; }"));
    m_panel->setAccessibleName(QStringLiteral("Your name"));
    m_panel->setMouseTracking(true);
    // Pointer moves over the panel reset the Login and Cancel faces in eventFilter.
    m_panel->installEventFilter(this);

    // The "&" makes Alt+N a mnemonic. With the buddy set below, it sends focus to the first-name
    // field.
    auto *heading = addCaption(m_panel, QStringLiteral("Label1"), QStringLiteral("Enter your &name"),
                             twipsRect(450, 300, 5000, 450), 13, true);
    auto *firstCaption = addCaption(m_panel, QStringLiteral("Label4"), QStringLiteral("First Name :"),
                                  twipsRect(450, 1150, 1700, 360), 9.75, true);
    auto *lastCaption = addCaption(m_panel, QStringLiteral("Label5"), QStringLiteral("Last Name :"),
                                 twipsRect(450, 1750, 1700, 360), 9.75, true);
    QFont fieldFont(QStringLiteral("Verdana"));
    fieldFont.setPointSizeF(9.75);
    Text1 = new QLineEdit(m_panel);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("First Name"));
    Text1->setGeometry(twipsRect(2200, 1120, 3300, 400));
    Text2 = new QLineEdit(m_panel);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Last Name"));
    Text2->setGeometry(twipsRect(2200, 1720, 3300, 400));
    // Both fields are filtered for FocusOut, which triggers the capitalisation in eventFilter.
    for (QLineEdit *field : {Text1, Text2}) {
        field->setFont(fieldFont);
        field->installEventFilter(this);
    }
    heading->setBuddy(Text1);
    firstCaption->setBuddy(Text1);
    lastCaption->setBuddy(Text2);

    Command1 = new PictureButton(QStringLiteral("Command1"), QStringLiteral("Login"), m_panel);
    Command1->setGeometry(twipsRect(1000, 2700, 1950, 420));
    Command2 = new PictureButton(QStringLiteral("Command2"), QStringLiteral("Cancel"), m_panel);
    Command2->setGeometry(twipsRect(3100, 2700, 1950, 420));
    Command1->setFaces(context.picture(QStringLiteral("1.bmp")), context.picture(QStringLiteral("11.bmp")));
    Command2->setFaces(context.picture(QStringLiteral("2.bmp")), context.picture(QStringLiteral("22.bmp")));

    auto *closeCaption = addCaption(this, QStringLiteral("Label2"), QStringLiteral("Close"),
                                  twipsRect(9000, 300, 700, 300), 9, false);
    closeCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command3 = new PictureButton(QStringLiteral("Command3"), QStringLiteral("Close"), this);
    Command3->setGeometry(twipsRect(9780, 300, 300, 300));
    Command3->setFaces(context.picture(QStringLiteral("c.jpg")), context.picture(QStringLiteral("cc.jpg")));

    connect(Command1, &QPushButton::clicked, this, &Form6::confirm);
    connect(Command2, &QPushButton::clicked, this, &Form6::back);
    connect(Command3, &QPushButton::clicked, this, &Form6::closeCommand);
    // Login is the default button: Enter confirms without leaving the field.
    installEnterKey(this, [this] { Command1->click(); });
    // Esc is Cancel.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape fires only while focus is inside this form, so the same key elsewhere in the window
    // is left alone.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, Command2, &QPushButton::click);
    // Tab runs first name, last name, Login, Cancel, Close.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    // Read once, at construction: later writes by confirm do not change m_storedFirst or
    // m_storedLast. Form1 copies these into its candidate when it makes the screen.
    const CandidateName name = SettingsStore(context.drive).readCandidateName();
    m_storedFirst = name.first;
    m_storedLast = name.last;
}

QString Form6::capitalised(const QString &name)
{
    // Only the first QChar of the whole text is raised; the rest is lowered, word starts included.
    // "asha DEVI" becomes "Asha devi". An empty text stays empty, and "x" becomes "X".
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void Form6::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The form draws the shared panel background over its whole rect; the child panel paints its
    // own styled ground.
    paintPanel(p, rect());
}

bool Form6::eventFilter(QObject *watched, QEvent *event)
{
    // FocusOut also arrives when the window loses activation, for example when a message box
    // opens, so the field is capitalised then too.
    if ((watched == Text1 || watched == Text2) && event->type() == QEvent::FocusOut) {
        auto *field = static_cast<QLineEdit *>(watched);
        field->setText(capitalised(field->text()));
    } else if (watched == m_panel && event->type() == QEvent::MouseMove) {
        Command1->showNormalFace();
        Command2->showNormalFace();
    } else if (watched == this && event->type() == QEvent::MouseMove) {
        Command3->showNormalFace();
    }
    // Events are never swallowed here, so the fields still handle their own focus and mouse
    // events.
    return QWidget::eventFilter(watched, event);
}

void Form6::open(const QString &languageCode, const QString &firstName, const QString &lastName)
{
    // Shown and raised before the fields are filled, so the focus call below lands on a visible
    // field.
    show();
    raise();
    m_chosenLanguageCode = languageCode;
    Text1->setText(firstName);
    Text2->setText(lastName);
    Text1->setFocus();
}

void Form6::discard()
{
    hide();
    // Deletion is deferred to the event loop, so back() can still emit after calling this, and
    // slots connected to the signals still find the object alive.
    deleteLater();
}

void Form6::confirm()
{
    AppContext &context = m_context;
    context.clickSound();
    // An empty first name gets a message; an empty last name below only gets the focus. isEmpty
    // tests length only, so a name of spaces passes.
    if (Text1->text().isEmpty()) {
        context.services.inform(this, QStringLiteral("Please enter your name."), MessageIcon::Exclamation);
        Text1->setFocus();
        return;
    }
    if (Text2->text().isEmpty()) {
        Text2->setFocus();
        return;
    }
    // A line break would split the record's name line, and the name files
    // would give back another name.
    for (QLineEdit *field : {Text1, Text2}) {
        // A null QChar means the field holds no control character.
        if (!firstControlCharacter(field->text()).isNull()) {
            context.services.inform(this, QStringLiteral("A name cannot hold a line break, a tab or another control "
                                                         "character. Please type it again."),
                                    MessageIcon::Exclamation);
            field->setFocus();
            return;
        }
    }
    // The name still serves this run when its files cannot be written.
    if (const QString error = SettingsStore(context.drive).writeCandidateName({Text1->text(), Text2->text()});
        !error.isEmpty())
        context.services.inform(this, error, MessageIcon::Critical);
    // A failed write above has already been reported; the signal is still sent with the typed
    // texts, as the comment above the write allows.
    emit confirmed(Text1->text(), Text2->text(), m_chosenLanguageCode);
    discard();
}

void Form6::back()
{
    m_context.clickSound();
    discard();
    emit cancelled();
}

void Form6::closeCommand()
{
    // When confirmExit returns true, nothing more is done here. Otherwise the close button gets
    // its normal face back and focus returns to the first field if it is empty, else to the
    // last-name field.
    if (confirmExit(m_context, this, QStringLiteral("Sure to exit Tavik Keywright ?")))
        return;
    Command3->showNormalFace();
    (Text1->text().isEmpty() ? Text1 : Text2)->setFocus();
}

} // namespace kw
