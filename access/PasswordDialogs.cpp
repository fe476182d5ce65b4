/*
 * Implements the two Setting-menu dialogs: Form7 switches paper mode, and Form8 changes the
 * password. Both use shared helpers for masked fields, an OK/Cancel row and a fixed-size,
 * modeless, self-deleting window. Each dialog compares the typed text with the password it was
 * given when made, and writes through SettingsStore before it acts. Form7 stores the flipped flag,
 * then emits paperModeSwitched. Form8 first checks that the new password can be stored and read
 * back unchanged, then writes it.
 */
#include "access/PasswordDialogs.h"

#include "access/SettingsStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kw {

namespace {

// Every field takes at most this many characters, so a new password set through Form8 is at most 8
// long.
constexpr int passwordLength = 8;

QLineEdit *passwordField(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }")); // '*' for each letter
    field->setMaxLength(passwordLength);
    return field;
}

// OK (Enter) and Cancel (Esc) in a row at the bottom right.
QHBoxLayout *buttonRow(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel)
{
    ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("cmdok"));
    ok->setAccessibleName(QStringLiteral("OK"));
    // In a QDialog the default button is pressed by Enter. OK's own slot is connected by each
    // dialog; only Cancel is wired here, to reject.
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cmdcancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void fixDialog(QDialog *dialog, const QString &caption)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    // Each close destroys the dialog, so Form1's next command makes a fresh one, which reads the
    // password file again.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    // Requires the layout to exist already, which is why both constructors call fixDialog last.
    // The window then keeps its layout's size and cannot be resized.
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Why a new password cannot be stored, or empty when it can: "pp" must give
// back exactly what was typed, or the password is refused for ever after.
QString unstorablePassword(const QString &password)
{
    if (!firstControlCharacter(password).isNull())
        return QStringLiteral("A password cannot hold a line break, a tab or another control character. "
                              "Please choose another password.");
    // The common case: the whole password comes back unchanged, so it is storable.
    if (valueRoundTrips(password))
        return {};
    // Each letter is tested on its own to name the first one that fails. A surrogate pair counts
    // as one letter: for "a" followed by an emoji, index 1 is a high surrogate, so length is 2,
    // the pair is tested, and i += 1 skips the low half. A lone high surrogate at the end is taken
    // with length 1.
    for (qsizetype i = 0; i < password.size(); ++i) {
        const qsizetype length = password.at(i).isHighSurrogate() && i + 1 < password.size() ? 2 : 1;
        const QString letter = password.mid(i, length);
        if (!valueRoundTrips(letter))
            return QStringLiteral("The letter \"%1\" cannot be stored in the password file. "
                                  "Please choose another password.")
                .arg(letter);
        i += length - 1;
    }
    // Reached when every letter survives alone but the whole password does not.
    return QStringLiteral("This password cannot be stored in the password file. Please choose another password.");
}

} // namespace

Form7::Form7(AppContext &context, std::function<bool()> paperMode, const QString &password, QWidget *parent)
    : QDialog(parent), m_context(context), m_paperMode(std::move(paperMode)), m_password(password)
{
    setObjectName(QStringLiteral("Form7"));
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(QStringLiteral("Password :"), this);
    label->setTextFormat(Qt::PlainText);
    txtpassword = passwordField(QStringLiteral("txtpassword"), QStringLiteral("Password"), this);
    label->setBuddy(txtpassword);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtpassword, 0, 1);
    grid->addLayout(buttonRow(this, cmdok, cmdcancel), 1, 0, 1, 2);
    connect(cmdok, &QPushButton::clicked, this, &Form7::ok);
    fixDialog(this, QStringLiteral("Paper mode"));
}

void Form7::ok()
{
    Services &services = m_context.services;
    if (txtpassword->text() != m_password) {
        services.inform(this, QStringLiteral("Incorrect Password. Try again !"), MessageIcon::Exclamation);
        txtpassword->clear();
        txtpassword->setFocus();
        return;
    }
    // The live state is asked at OK time, not when the dialog opened, so a change made since then
    // is flipped correctly.
    const bool on = !m_paperMode();
    // The flag on disk first: the switch only flips once it is stored.
    if (const QString error =
            SettingsStore(m_context.drive).writePaperModeFlag(on ? QStringLiteral("1") : QStringLiteral("0"));
        !error.isEmpty()) {
        services.inform(this, error, MessageIcon::Critical);
        return;
    }
    // Form1 connects this to setPaperMode, so the menu mark and layout change before the dialog
    // closes.
    emit paperModeSwitched(on);
    // The parent is taken before close() so that the success message belongs to the main window
    // rather than to the dialog being destroyed.
    QWidget *owner = parentWidget();
    close();
    services.inform(owner, on ? QStringLiteral("Paper mode successfully Activated !!")
                                : QStringLiteral("Paper mode successfully Deactivated !!"));
}

Form8::Form8(AppContext &context, const QString &password, QWidget *parent)
    : QDialog(parent), m_context(context), m_password(password)
{
    setObjectName(QStringLiteral("Form8"));
    auto *grid = new QGridLayout(this);
    const auto row = [&](int r, const QString &name, const QString &caption) {
        auto *label = new QLabel(caption, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The accessible name is the caption without its colon: "New Password :" becomes "New
        // Password".
        QLineEdit *field = passwordField(name, QString(caption).remove(QStringLiteral(" :")), this);
        label->setBuddy(field);
        grid->addWidget(label, r, 0);
        grid->addWidget(field, r, 1);
        return field;
    };
    pw1 = row(0, QStringLiteral("pw1"), QStringLiteral("Current Password :"));
    pw2 = row(1, QStringLiteral("pw2"), QStringLiteral("New Password :"));
    pw3 = row(2, QStringLiteral("pw3"), QStringLiteral("Confirm Password :"));
    grid->addLayout(buttonRow(this, cmdok, cmdcancel), 3, 0, 1, 2);
    connect(cmdok, &QPushButton::clicked, this, &Form8::ok);
    fixDialog(this, QStringLiteral("Change Password"));
}

void Form8::ok()
{
    Services &services = m_context.services;
    // A wrong current password is reported first, even when the confirmation also differs. In
    // either case all three fields are cleared and focus returns to the first.
    if (pw1->text() != m_password || pw3->text() != pw2->text()) {
        if (pw1->text() != m_password)
            services.inform(this, QStringLiteral("Incorrect Current password. Try again !"), MessageIcon::Exclamation);
        else
            services.inform(this, QStringLiteral("Confirmation error. Try again !"), MessageIcon::Critical);
        for (QLineEdit *field : {pw1, pw2, pw3})
            field->clear();
        pw1->setFocus();
        return;
    }
    // pw3 equals pw2 at this point, so either could be checked.
    if (const QString why = unstorablePassword(pw3->text()); !why.isEmpty()) {
        services.inform(this, why, MessageIcon::Exclamation);
        for (QLineEdit *field : {pw1, pw2, pw3})
            field->clear();
        pw1->setFocus();
        return;
    }
    // On a failed write the dialog stays open with its fields filled, so OK can be pressed again.
    if (const QString error = SettingsStore(m_context.drive).writePassword(pw3->text()); !error.isEmpty()) {
        services.inform(this, error, MessageIcon::Critical);
        return;
    }
    // The message is parented to the dialog, which closes only after it is dismissed.
    services.inform(this, QStringLiteral("Password successfully changed !!"));
    close();
}

} // namespace kw
