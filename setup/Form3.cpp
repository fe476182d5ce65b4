/*
 * Runs the setup screen that picks the language, lesson and duration of the next test and lists
 * saved results. Each lesson-list selection change resolves the chosen row through LessonCatalogue
 * into m_setup.lessonFilePath, which Start, Edit and Print read later. Start checks the selection,
 * then the duration, then the file's kind, size (7 KB to 10 MB), readability and spaces, emitting
 * startPressed, resetRequested and startRequested in that order before the screen hides and
 * deletes itself. The results list is refilled from RecordStore on every showFor, and View or
 * Print Results need a row selected there. The event filter restores button faces, colours the
 * hovered option and records which list last had focus, which decides the button Enter presses.
 */
#include "setup/Form3.h"

#include "text/Cp1252.h"
#include "app/AccessibleParts.h"
#include "app/PictureButton.h"
#include "app/ScreenParts.h"
#include "text/TextNumbers.h"
#include "platform/Fonts.h"
#include "platform/RichText.h"
#include "platform/Twips.h"
#include "results/RecordStore.h"

#include <QComboBox>
#include <QPrinter>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

namespace kw {

namespace {

// Both Start and Choose Other Text refuse a file smaller than 7168 bytes; Start also offers to
// open the lesson for editing.
constexpr qint64 minimumLessonSize = 7168; // 7 KB
// Far more than thirty minutes of typing; the source box shows any text up
// to this size at once, a larger file is refused before it is read.
constexpr qint64 maximumLessonSize = 10 * 1024 * 1024;

// Shared by Start and Choose Other Text; the limit is spelled out in bytes, so the message ends
// with "(10485760 bytes)."
QString tooLargeMessage(const QString &path, qint64 size)
{
    return QStringLiteral("The test text \"%1\" is %2 bytes long. A test text may hold at most 10 MB (%3 bytes).")
        .arg(path)
        .arg(size)
        .arg(maximumLessonSize);
}

// Resting and hover text colours of the two language options, applied as style-sheet text through
// QColor::name(), for example "#000040" for the resting colour.
const QColor optionColour(0, 0, 64);
const QColor optionHover(0, 0, 192);

// The selected entry, which is not always the current one: Ctrl+click takes
// the selection away and leaves the entry current. -1 for none.
int selectedRow(const QListWidget *list)
{
    // Goes by the selection, not by currentRow(), so a row left current but deselected counts as
    // none.
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

// The filter on the screen itself sees pointer moves over the background, where restoreFaces()
// puts every hover face and colour back.
Form3::Form3(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("Form3"));
    setAccessibleName(QStringLiteral("Typing Test"));
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true);
    installEventFilter(this);
    // Sizes are given in twips and converted to pixels, as in every geometry below.
    resize(twips(10380), twips(7050));
    // Must come first: the combo box and the lists filled below are created here.
    buildControls();

    // Load: durations, "15 min.", the English titles with nothing selected.
    for (int minutes = 1; minutes <= 30; ++minutes)
        Combo1->addItem(QStringLiteral("%1 min.").arg(minutes));
    // The box is not editable, so this selects the matching "15 min." entry rather than typing
    // text.
    Combo1->setCurrentText(QStringLiteral("15 min."));
    // Matches Option1 being checked in buildControls; no row is left current.
    fillList(Language::English);
    // The previous results are read when the screen is shown, not before.
}

void Form3::buildControls()
{
    // Every face image is looked up through the application context by file name.
    const auto picture = [this](const QString &name) { return m_context.picture(name); };

    addCaption(this, QStringLiteral("Label1"), QStringLiteral("Typing Test"), twipsRect(1080, 200, 5000, 560), 18, true);
    addCaption(this, QStringLiteral("Label9"), QStringLiteral("Time :-"), twipsRect(6900, 300, 800, 300), 9, true);
    Label12 = addCaption(this, QStringLiteral("Label12"), QString(), twipsRect(7700, 300, 1300, 300), 9, true);
    nameFigure(Label12, QStringLiteral("Time")); // read with the time it shows
    auto *closeCaption = addCaption(this, QStringLiteral("Label10"), QStringLiteral("Close"),
                                  twipsRect(9000, 300, 700, 300), 9);
    closeCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command2 = new PictureButton(QStringLiteral("Command2"), QStringLiteral("Close"), this);
    Command2->setGeometry(twipsRect(9780, 300, 300, 300));
    Command2->setFaces(picture(QStringLiteral("c.jpg")), picture(QStringLiteral("cc.jpg")));

    // Step numbers in large type beside what they number.
    for (const auto &[name, text, left, top] : {std::tuple{"Label2", "1", 360, 900}, std::tuple{"Label3", "2", 7150, 900},
                                               std::tuple{"Label4", "3", 7150, 2500}}) {
        // The three large step numbers share size and colour; each gets an accessible name such as
        // "Step 2".
        QLabel *step = addCaption(this, QString::fromLatin1(name), QString::fromLatin1(text),
                                twipsRect(left, top, 600, 800), 30, true);
        step->setStyleSheet(QStringLiteral("color: rgb(70, 110, 170);"));
        step->setAccessibleName(QStringLiteral("Step ") + step->text());
    }

    // The ampersand makes Alt+X a mnemonic; with the buddy set to the lesson list, it moves the
    // focus there.
    auto *chooseCaption = addCaption(this, QStringLiteral("Label5"), QStringLiteral("Select Language and Test Te&xt"),
                                   twipsRect(1080, 960, 4500, 300), 9.75, true);
    Option1 = new QRadioButton(QStringLiteral("English"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(twipsRect(1080, 1320, 1500, 330));
    Option2 = new QRadioButton(QStringLiteral("Hindi"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twipsRect(2700, 1320, 1500, 330));
    for (QRadioButton *option : {Option1, Option2}) {
        QFont font(QStringLiteral("Verdana"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        option->setFont(font);
        option->setAccessibleName(option->text());
        option->setStyleSheet(QStringLiteral("color: %1;").arg(optionColour.name()));
        option->setMouseTracking(true);
        // Its pointer moves stay its own: the screen's handler would put the
        // resting colour back at once.
        option->setAttribute(Qt::WA_NoMousePropagation);
        // Enter and Leave on each option are caught in eventFilter to switch between the hover and
        // resting colours.
        option->installEventFilter(this);
    }
    Option1->setChecked(true);
    // clicked fires only on user activation, not on setChecked, so showFor calls selectLanguage
    // itself when it changes the option.
    connect(Option1, &QRadioButton::clicked, this, [this] { selectLanguage(Language::English); });
    connect(Option2, &QRadioButton::clicked, this, [this] { selectLanguage(Language::Hindi); });

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Test text"));
    QFont listFont(QStringLiteral("Tahoma"));
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);
    List1->setGeometry(twipsRect(1080, 1740, 5800, 3120));
    // Focus entering the lesson list makes Start the Enter-key button again.
    List1->installEventFilter(this);
    chooseCaption->setBuddy(List1);
    // Every selection change, including a deselection by Ctrl+click, recomputes the lesson path
    // and the visibility of Edit and Print Lession.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { resolveSelection(); });

    auto *durationCaption = addCaption(this, QStringLiteral("Label6"), QStringLiteral("&Duration"),
                                     twipsRect(7800, 960, 1800, 300), 9.75, true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Duration"));
    // The duration is read back at Start from the entry's leading number, so "15 min." gives 15.
    Combo1->setEditable(false);
    Combo1->setGeometry(twipsRect(7800, 1320, 1950, 375));
    durationCaption->setBuddy(Combo1);

    Command1 = new PictureButton(QStringLiteral("Command1"), QStringLiteral("Start"), this);
    Command1->setGeometry(twipsRect(7800, 2640, 1950, 510));
    Command3 = new PictureButton(QStringLiteral("Command3"), QStringLiteral("Choose Other Text"), this);
    Command3->setGeometry(twipsRect(7650, 3420, 2250, 420));
    Command6 = new PictureButton(QStringLiteral("Command6"), QStringLiteral("Edit Lession"), this);
    Command6->setGeometry(twipsRect(7800, 3960, 1950, 420));
    Command7 = new PictureButton(QStringLiteral("Command7"), QStringLiteral("Print Lession"), this);
    Command7->setGeometry(twipsRect(7800, 4500, 1950, 420));

    auto *resultsCaption = addCaption(this, QStringLiteral("Label7"), QStringLiteral("See Previous &Results :"),
                                    twipsRect(675, 5100, 4000, 300), 9.75, true);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Previous results"));
    File1->setGeometry(twipsRect(675, 5460, 4455, 1230));
    // One line per record in one font: the list need not measure every row.
    File1->setUniformItemSizes(true);
    // Focus entering this list makes View Results the Enter-key button.
    File1->installEventFilter(this);
    resultsCaption->setBuddy(File1);
    Command4 = new PictureButton(QStringLiteral("Command4"), QStringLiteral("View Results"), this);
    Command4->setGeometry(twipsRect(5400, 5600, 1950, 420));
    Command5 = new PictureButton(QStringLiteral("Command5"), QStringLiteral("Print Results"), this);
    Command5->setGeometry(twipsRect(5400, 6100, 1950, 420));

    auto *note = addCaption(this, QStringLiteral("Label8"),
                          QStringLiteral("    Note:- Low speed but Correct Typing test gives better result than wrong "
                                         "increased speed."),
                          twipsRect(0, 6750, 10380, 300), 8.25, true);
    note->setStyleSheet(QStringLiteral("color: rgb(120, 30, 30);"));

    // Normal and hover face image of each picture button, in that order.
    const QList<std::tuple<PictureButton *, const char *, const char *>> faces = {
        {Command1, "3.bmp", "33.bmp"}, {Command3, "4.bmp", "44.bmp"}, {Command4, "5.bmp", "55.bmp"},
        {Command5, "6.bmp", "66.bmp"}, {Command6, "d.bmp", "dd.bmp"}, {Command7, "e.bmp", "ee.bmp"}};
    for (const auto &[button, normal, hover] : faces)
        button->setFaces(picture(QString::fromLatin1(normal)), picture(QString::fromLatin1(hover)));

    connect(Command1, &QPushButton::clicked, this, &Form3::startTest);
    connect(Command2, &QPushButton::clicked, this, &Form3::closeCommand);
    connect(Command3, &QPushButton::clicked, this, &Form3::chooseOtherText);
    connect(Command6, &QPushButton::clicked, this, &Form3::editTestText);
    connect(Command7, &QPushButton::clicked, this, &Form3::printTestText);
    connect(Command4, &QPushButton::clicked, this, &Form3::viewSelectedResult);
    connect(Command5, &QPushButton::clicked, this, &Form3::printSelectedResult);
    // Keeps the selected result's name and path in m_setup current with the list's selection.
    connect(File1, &QListWidget::itemSelectionChanged, this, &Form3::trackResultSelection);
    QFont resultsFont(QStringLiteral("Verdana"));
    resultsFont.setPointSizeF(9.75);
    File1->setFont(resultsFont);

    // The default button is Start, or View Results from the moment the
    // previous-results list takes the focus until the lesson list takes it.
    installEnterKey(this, [this] { (m_viewIsDefault ? Command4 : Command1)->click(); });

    // Each consecutive pair is chained, so Tab runs through the controls in exactly this order,
    // with Close coming after Print Results.
    QWidget *order[] = {List1, Combo1, Command1, Command3, Option1, Option2, File1, Command4, Command5, Command2,
                        Command6, Command7};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Draws the panel, then a light band 780 twips tall inset one pixel from the edges, with a line
// along its lower side.
void Form3::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintPanel(p, rect());
    p.fillRect(QRect(1, 1, width() - 2, twips(780)), QColor(214, 226, 241));
    p.drawLine(0, twips(780), width(), twips(780));
}

Language Form3::language() const
{
    // English unless the Hindi option is checked.
    return Option2->isChecked() ? Language::Hindi : Language::English;
}

void Form3::fillList(Language language)
{
    // Blocked so that clearing and refilling does not run resolveSelection for each change; with
    // no row current afterwards, m_setup keeps its old lesson path until the next selection.
    const QSignalBlocker block(List1);
    List1->clear();
    List1->addItems(LessonCatalogue::titles(language));
    List1->setCurrentRow(-1);
}

void Form3::resolveSelection()
{
    // -1 when nothing is selected; it is stored as the text "-1".
    const int index = selectedRow(List1);
    m_setup.lessonIndex = QString::number(index);
    const QListWidgetItem *item = index < 0 ? nullptr : List1->item(index);
    // A catalogue row becomes its lesson file path; a row added from a file is its own path; with
    // no selection the entry text is empty, so the path is empty too.
    m_setup.lessonFilePath = LessonCatalogue::resolve(language(), index, item ? item->text() : QString());
    // Edit Lession is shown only for rows the catalogue calls editable; Print Lession only in
    // paper mode.
    Command6->setVisible(LessonCatalogue::isEditable(index));
    Command7->setVisible(m_paperMode);
}

void Form3::selectLanguage(Language language)
{
    m_context.clickSound();
    fillList(language);
    List1->setFocus();
    // Making row 0 current selects it, which runs resolveSelection through the change signal.
    List1->setCurrentRow(0);
}

// The results list is refreshed on every showing, since a test may have saved a record since the
// last one.
void Form3::showFor(const QString &languageCode)
{
    show();
    raise();
    refreshResultList();
    // Any code other than "H", including an empty one, means English.
    const Language wanted = languageCode == QStringLiteral("H") ? Language::Hindi : Language::English;
    QRadioButton *option = wanted == Language::Hindi ? Option2 : Option1;
    if (!option->isChecked()) {
        option->setChecked(true);
        // The list is refilled only when the language changes; otherwise the present entries,
        // including any added files, stay.
        selectLanguage(wanted);
    }
    List1->setFocus();
    List1->setCurrentRow(0);
    // A row that was already current gives no change signal; resolve all the same.
    resolveSelection();
}

void Form3::setClockText(const QString &text)
{
    Label12->setText(text);
}

void Form3::closeCommand()
{
    // When confirmExit returns true nothing more is done here; otherwise the Close face is reset
    // and the focus goes back to the lesson list.
    if (confirmExit(m_context, this, QStringLiteral("Sure to Exit Tavik Keywright ?")))
        return;
    Command2->showNormalFace();
    List1->setFocus();
}

void Form3::restoreFaces()
{
    for (PictureButton *button : {Command1, Command2, Command3, Command4, Command5, Command6, Command7})
        button->showNormalFace();
    for (QRadioButton *option : {Option1, Option2})
        option->setStyleSheet(QStringLiteral("color: %1;").arg(optionColour.name()));
}

bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    // The event is always passed on to the base class, so nothing is swallowed here; each branch
    // only records or restyles.
    if (watched == this && event->type() == QEvent::MouseMove)
        restoreFaces();
    else if ((watched == File1 || watched == List1) && event->type() == QEvent::FocusIn)
        m_viewIsDefault = watched == File1;
    else if ((watched == Option1 || watched == Option2) && event->type() == QEvent::Enter)
        static_cast<QWidget *>(watched)->setStyleSheet(QStringLiteral("color: %1;").arg(optionHover.name()));
    else if ((watched == Option1 || watched == Option2) && event->type() == QEvent::Leave)
        static_cast<QWidget *>(watched)->setStyleSheet(QStringLiteral("color: %1;").arg(optionColour.name()));
    return QWidget::eventFilter(watched, event);
}

void Form3::startTest()
{
    AppContext &context = m_context;
    Services &services = context.services;
    context.clickSound();
    // Emitted before any check, so it fires even when Start is refused below.
    emit startPressed();

    // leadingNumber of the entry text, for example 15 from "15 min."; the lesson selection is
    // checked before the duration.
    const long long minutes = leadingNumber(Combo1->currentText());
    const int index = selectedRow(List1);
    if (index < 0) {
        services.inform(this, QStringLiteral("Please select any one text from given list."));
        List1->setFocus();
        return;
    }
    if (minutes < 1 || minutes > 30) {
        services.inform(this, QStringLiteral("Please enter time between 1 to 30 minutes."), MessageIcon::Exclamation);
        Combo1->setCurrentText(QStringLiteral("15 min."));
        Combo1->setFocus();
        return;
    }
    // Sent only once both the lesson and the duration are accepted, but before the file itself is
    // checked.
    emit resetRequested(int(minutes));

    const QString path = context.local(m_setup.lessonFilePath);
    const QFileInfo file(path);
    // isFile() is false both for a missing path and for a folder or pipe, so exists() picks the
    // message.
    if (!file.isFile()) {
        // A folder or a pipe in its place is there, but no text to type.
        const QString what = file.exists() ? QStringLiteral("is not a file") : QStringLiteral("cannot be found");
        services.inform(this, QStringLiteral("The test text \"%1\" %2.").arg(path, what), MessageIcon::Critical);
        List1->setFocus();
        return;
    }
    // Stored before the size checks, so it holds the size even of a refused file.
    m_setup.lessonFileSize = QString::number(file.size());
    if (file.size() < minimumLessonSize) {
        const bool edit = services.message(this, {QStringLiteral("Minimum size of Lession must be 7 KB. Do you want to Edit?"),
                                                  QStringLiteral("Tavik Keywright"), MessageIcon::Exclamation,
                                                  MessageButtons::YesNo})
            == MessageAnswer::Yes;
        // Yes opens the same lesson in the desktop editor with the font reminder; either way the
        // test does not start.
        if (edit)
            openWithReminder(QStringLiteral("Edit"));
        return;
    }
    if (file.size() > maximumLessonSize) {
        services.inform(this, tooLargeMessage(path, file.size()), MessageIcon::Exclamation);
        List1->setFocus();
        return;
    }

    QFile lesson(path);
    if (!lesson.open(QIODevice::ReadOnly)) {
        services.inform(this, QStringLiteral("The test text \"%1\" cannot be read.").arg(path), MessageIcon::Critical);
        List1->setFocus();
        return;
    }
    // The bytes are decoded as Windows-1252 text.
    const QString text = cp1252::decode(lesson.readAll());
    if (!text.contains(u' ')) {
        services.inform(this, QStringLiteral("The test text \"%1\" has no spaces between its words, so it cannot be "
                                             "typed as a test.")
                                  .arg(path),
                        MessageIcon::Exclamation);
        List1->setFocus();
        return;
    }

    // Catalogue rows get a language-specific "Lession - " prefix before their title; an added file
    // shows its path alone inside the brackets.
    const QString entry = List1->item(index)->text();
    // Rows from lessonCount on are files added after the catalogue entries.
    const bool catalogue = index < LessonCatalogue::lessonCount;
    const QString prefix = !catalogue ? QStringLiteral("Tavik Keywright - [")
        : language() == Language::Hindi ? QStringLiteral("Tavik Keywright - [Hindi Lession - ")
                                        : QStringLiteral("Tavik Keywright - [English Lession - ");
    emit startRequested(TestStart{language(), prefix + entry + u']', text, int(minutes)});

    // The screen is discarded; the next showing builds it afresh.
    hide();
    // Deleted later, once control returns to the event loop, so this handler can finish first.
    deleteLater();
}


void Form3::refreshResultList()
{
    // Newest first: the record a candidate looks for is the one just saved.
    m_setup.savedFolderPath = paths::savedFolder();
    // The names are shown in the order RecordStore gives them.
    const QStringList names = RecordStore(m_context.drive).names();
    const QSignalBlocker block(File1);
    File1->clear();
    File1->addItems(names);
    File1->setCurrentRow(-1);
    // Called directly because the blocker kept the signal back; with no row current it clears the
    // selected name.
    trackResultSelection();
}

void Form3::trackResultSelection()
{
    const int row = selectedRow(File1);
    const QListWidgetItem *item = row < 0 ? nullptr : File1->item(row);
    // With nothing selected the name is empty and the path below is the saved-results folder
    // alone.
    m_setup.selectedResultName = item ? item->text() : QString();
    m_setup.savedFolderPath = paths::savedFolder();
    m_setup.selectedResultPath = m_setup.savedFolderPath + m_setup.selectedResultName;
}

bool Form3::requireSelectedResult(const QString &message)
{
    // A result must be selected before View or Print Results act.
    if (selectedRow(File1) >= 0)
        return true;
    m_context.services.inform(this, message);
    File1->setFocus();
    // Row 0 becomes current and selected, which updates m_setup, but false is still returned, so
    // the user presses the button again.
    if (File1->count() > 0)
        File1->setCurrentRow(0);
    return false;
}

void Form3::viewSelectedResult()
{
    m_context.clickSound();
    if (!requireSelectedResult(QStringLiteral("Please select any one result from given list.")))
        return;
    emit viewRequested(m_context.local(m_setup.selectedResultPath));
}

void Form3::printSelectedResult()
{
    m_context.clickSound();
    if (!requireSelectedResult(QStringLiteral("Please select any one result from given list..")))
        return;
    const QString path = m_context.local(m_setup.selectedResultPath);
    QString why;
    // On failure the reason is written into why and shown in the message.
    const std::optional<rtf::Document> doc = RecordStore::read(path, &why);
    if (!doc) {
        m_context.services.inform(this, QStringLiteral("\"%1\" cannot be printed: %2").arg(path, why), MessageIcon::Critical);
        return;
    }
    // A null printer means no printer was chosen, and nothing is printed.
    if (std::unique_ptr<QPrinter> printer = m_context.services.choosePrinter(this, m_setup.selectedResultName)) {
        printDocument(*printer, *doc);
    }
}


void Form3::chooseOtherText()
{
    Services &services = m_context.services;
    m_context.clickSound();
    if (language() == Language::Hindi)
        services.inform(this, QStringLiteral("Text file must be typed using 'Devlys' or 'Krutidev' font."));
    const QString path = services.chooseOpenFile(this, QStringLiteral("Choose Other Text..."),
                                                 QStringLiteral("Text Files (*.txt);;All Files (*.*)"),
                                                 QStringLiteral("txt"), m_dialogPreset);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // A path that does not exist passes this check and fails at open(), which reports the system's
    // error text.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        // Opening a named pipe would wait for a writer for ever.
        services.inform(this, QStringLiteral("\"%1\" is not a file.").arg(path), MessageIcon::Critical);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        services.inform(this, QStringLiteral("Error : ") + file.errorString() + QStringLiteral(" (\"%1\")").arg(path),
                        MessageIcon::Critical);
        return;
    }
    // Stored before the size checks, so it keeps the size of a refused file as well.
    m_setup.chosenFileSize = QString::number(file.size());
    if (file.size() < minimumLessonSize) {
        // A refused file is offered again as the next dialog's preset; a successful pick clears
        // the preset at the end.
        m_dialogPreset = path;
        services.inform(this, QStringLiteral("Please select a text file of minimum 7 KB."), MessageIcon::Exclamation);
        return;
    }
    if (file.size() > maximumLessonSize) {
        m_dialogPreset = path;
        services.inform(this, tooLargeMessage(path, file.size()), MessageIcon::Exclamation);
        return;
    }
    // The row holds the full path; being at or past lessonCount, it resolves to that path itself.
    List1->addItem(path);
    m_setup.lessonEntryCount = QString::number(List1->count());
    // Selecting the new last row runs resolveSelection, so Start uses this file at once.
    List1->setCurrentRow(List1->count() - 1);
    services.inform(this, QStringLiteral("Test-text added successfully."));
    List1->setFocus();
    m_dialogPreset.clear();
}

void Form3::addOwnText(const QString &localPath)
{
    // No size checks are made here; Start checks the size before the test begins.
    m_setup.chosenFileSize = QString::number(QFileInfo(localPath).size());
    List1->addItem(localPath);
    m_setup.lessonEntryCount = QString::number(List1->count());
    List1->setCurrentRow(List1->count() - 1);
    List1->setFocus();
}

// Used by Edit and Print Lession and by Start's offer for a lesson under 7 KB; the action word
// finishes the reminder, for example "before Edit Test-Text".
void Form3::openWithReminder(const QString &action)
{
    Services &services = m_context.services;
    // Verdana for English, legacyFontName for Hindi.
    const QString font = language() == Language::English ? QStringLiteral("Verdana") : legacyFontName;
    services.inform(this, QStringLiteral("Please select '%1' font in Text-Editor before %2 Test-Text.").arg(font, action));
    // Opens whatever lessonFilePath last resolved to, made local through the context.
    openOnDesktop(m_context, this, m_context.local(m_setup.lessonFilePath));
}

void Form3::editTestText()
{
    openWithReminder(QStringLiteral("Edit"));
}

void Form3::printTestText()
{
    openWithReminder(QStringLiteral("Print"));
}

} // namespace kw
