/*
 * Builds the result screen for a finished test and turns it into a saved, and optionally printed,
 * record. The constructor lays out captions and value labels, then `refreshResultSheet` fills the
 * values from the main window's test run through `refreshFigures`. `showForTest` stamps the end
 * date and time before showing the screen. Print and Close both go through `saveRecord`. It
 * composes the record from the labels and the sheet, writes it as a new read-only rich-text file,
 * then removes this screen and returns the main window to its welcome panel. Print then reads that
 * file back and sends it to a printer.
 */
#include "results/Form2.h"

#include "app/Form1.h"
#include "app/PictureButton.h"
#include "app/SafeFile.h"
#include "app/ScreenParts.h"
#include "platform/RichText.h"
#include "app/TextNumbers.h"
#include "platform/Twips.h"
#include "results/ResultRecord.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace kw {

namespace {

// Background of the whole screen, painted in `paintEvent` under every child.
const QColor sheetColour(236, 255, 217);

// Adds a child label in bold Verdana by default. Value labels start with empty text, so the object
// name serves as their accessible name until text arrives.
QLabel *addText(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                double points = 9, bool bold = true)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text.isEmpty() ? name : text);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    // The height is the larger of twips(300) and the font's line height plus 2, so the 18 pt
    // heading is not clipped while small labels keep a common row height.
    label->setGeometry(twips(left), twips(top), twips(width), qMax(twips(300), QFontMetrics(font).height() + 2));
    return label;
}

} // namespace

// `buildControls` must run before `refreshResultSheet`, which writes into the label pointers it
// creates. Mouse tracking lets moves reach `eventFilter` without a button held.
Form2::Form2(Form1 &main, QWidget *parent) : QWidget(parent), m_main(main)
{
    setObjectName(QStringLiteral("Form2"));
    setAccessibleName(QStringLiteral("Typing Test Results"));
    setMouseTracking(true);
    installEventFilter(this);
    resize(twips(10380), twips(7050));
    buildControls();
    refreshResultSheet();
}

void Form2::buildControls()
{
    addText(this, QStringLiteral("Label1"), QStringLiteral("Typing Test Results"), 1080, 200, 6000, 18);
    Command1 = new PictureButton(QStringLiteral("Command1"), QStringLiteral("Print"), this);
    Command1->setGeometry(twipsRect(8050, 240, 950, 350));
    Command2 = new PictureButton(QStringLiteral("Command2"), QStringLiteral("Close"), this);
    Command2->setGeometry(twipsRect(9170, 240, 950, 350));
    AppContext &context = m_main.context();
    Command1->setFaces(context.picture(QStringLiteral("a.bmp")), context.picture(QStringLiteral("aa.bmp")));
    Command2->setFaces(context.picture(QStringLiteral("b.bmp")), context.picture(QStringLiteral("bb.bmp")));
    // Both buttons end in `saveRecord`, so either one leaves the screen only once the record is
    // written.
    connect(Command1, &QPushButton::clicked, this, &Form2::printRecord);
    connect(Command2, &QPushButton::clicked, this, &Form2::closeResultScreen);

    addText(this, QStringLiteral("Label2"), QStringLiteral("Dear Candidate, Your Typing Speed is Calculated as Given Below :"),
            1080, 840, 8800, 11.25);
    addText(this, QStringLiteral("Label3"), QString(105, u'_'), 1080, 1000, 9000, 9, false);

    // Caption, ":" and value on each row.
    const auto row = [this](const QString &name, const QString &caption, int top) {
        addText(this, name + QStringLiteral("Caption"), caption, 1080, top, 1500);
        addText(this, name + QStringLiteral("Colon"), QStringLiteral(":"), 2640, top, 200);
        return addText(this, name, QString(), 3000, top, 6500);
    };
    Label43 = row(QStringLiteral("Label43"), QStringLiteral("Name"), 1365);
    Label30 = row(QStringLiteral("Label30"), QStringLiteral("Date/Time"), 1725);
    // Narrowed so the date fits before the "/" at 4125 and the time label at 4290 on the same row.
    Label30->setFixedWidth(twips(1100));
    addText(this, QStringLiteral("Label32"), QStringLiteral("/"), 4125, 1725, 150);
    Label31 = addText(this, QStringLiteral("Label31"), QString(), 4290, 1725, 3000);
    Label19 = row(QStringLiteral("Label19"), QStringLiteral("Typed Lesson"), 2085);
    Label4 = row(QStringLiteral("Label4"), QStringLiteral("Time Used"), 2445);
    Label8 = row(QStringLiteral("Label8"), QStringLiteral("Gross Speed"), 2805);
    Label35 = row(QStringLiteral("Label35"), QStringLiteral("Accuracy"), 3165);
    Label9 = row(QStringLiteral("Label9"), QStringLiteral("Net Speed  "), 3525);
    addText(this, QStringLiteral("Label5"), QString(104, u'_'), 1080, 3660, 9000, 9, false);

    addText(this, QStringLiteral("Label38Caption"), QStringLiteral("Total Errors"), 1080, 3975, 1500, 11.25);
    addText(this, QStringLiteral("Label38Colon"), QStringLiteral(":"), 2640, 3975, 200, 11.25);
    Label38 = addText(this, QStringLiteral("Label38"), QString(), 3000, 3975, 3000, 11.25);
    addText(this, QStringLiteral("Label40Caption"), QStringLiteral("Remarks"), 6120, 3975, 1200, 11.25);
    addText(this, QStringLiteral("Label40Colon"), QStringLiteral(":"), 7320, 3975, 200, 11.25);
    Label40 = addText(this, QStringLiteral("Label40"), QString(), 7560, 3975, 2500, 11.25);
    Label40->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

    Label27 = addText(this, QStringLiteral("Label27"), QString(), 1080, 4560, 8985, 11.25, false);
    Label27->setAccessibleName(QStringLiteral("Wrong words"));
    // Replaces the single-line height `addText` gave with a tall box, so a long error log wraps
    // inside it.
    Label27->setGeometry(twipsRect(1080, 4560, 8985, 2205));
    Label27->setWordWrap(true);
    Label27->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label27->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(150, 180, 130); padding: 4px;"));

    // Placeholders until `showForTest` writes the test's real end.
    Label30->setText(QStringLiteral("Todaydate"));
    Label31->setText(QStringLiteral("Current Time"));
}

void Form2::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), sheetColour);
    p.setPen(QColor(150, 180, 130));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    paintProgramMark(p, twipsRect(360, 240, 500, 450));
}

// A mouse move over the form itself, not over a child, returns both picture buttons to their
// normal face. The base result is returned, so the event is not consumed.
bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseMove) {
        Command1->showNormalFace();
        Command2->showNormalFace();
    }
    return QWidget::eventFilter(watched, event);
}

void Form2::showForTest(const QDateTime &ended, bool hindi)
{
    // Set before the refresh so the error log is laid out in the right font. Hindi uses a legacy
    // font at 16 pt, anything else Verdana 11.25 pt.
    QFont font(hindi ? QStringLiteral("Devlys 010") : QStringLiteral("Verdana"));
    font.setPointSizeF(hindi ? 16 : 11.25);
    Label27->setFont(font);
    // The C locale keeps the month abbreviation in English whatever the system locale. "dd-MMM-yy"
    // gives a two-digit day, three-letter month and two-digit year.
    Label30->setText(QLocale::c().toString(ended.date(), QStringLiteral("dd-MMM-yy")));
    Label31->setText(timeOfDayText(ended.time()));
    refreshResultSheet();
    show();
    raise();
    Command2->setFocus();
}

// Cheap enough to call before every save. It also stores the window caption in `m_lessonCaption`,
// which `saveRecord` uses to name the file.
void Form2::refreshResultSheet()
{
    const TestRun &run = m_main.testRun();
    m_lessonCaption = m_main.windowTitle();
    refreshFigures(m_sheet, run);
    Label4->setText(m_sheet.timeUsedText);
    Label8->setText(m_sheet.grossSpeedText);
    Label9->setText(m_sheet.netSpeedText);
    // From the first "[" on, at most 150 characters. "Typing [English Lession - Basics]" shows
    // "[English Lession - Basics]"; a caption without "[" shows nothing.
    const qsizetype bracket = m_lessonCaption.indexOf(u'[');
    Label19->setText(bracket < 0 ? QString() : m_lessonCaption.mid(bracket, 150));
    Label27->setText(run.errorLog);
    Label38->setText(m_sheet.totalErrorsText);
    Label43->setText(m_main.candidateFirstName() + u' ' + m_main.candidateLastName());
    Label35->setText(m_sheet.accuracyText);
    Label40->setText(m_sheet.speedRemark);
}

bool Form2::saveRecord(QString *savedPath)
{
    AppContext &context = m_main.context();
    // Refreshed first, so the saved figures are exactly those on screen at the moment of saving.
    refreshResultSheet();
    const TestRun &run = m_main.testRun();
    // The file name uses the moment of saving from `services.now()`, while the record's date and
    // time lines come from the labels set by `showForTest`.
    const RecordNaming naming = nameRecord(m_lessonCaption, m_sheet.shownNetWpm, m_sheet.minutesUsed,
                                           context.services.now());
    RecordFields fields;
    fields.candidateName = Label43->text();
    fields.date = Label30->text();
    fields.time = Label31->text();
    fields.lessonLabel = naming.recordLessonLabel;
    fields.timeUsed = m_sheet.timeUsedText;
    fields.shownGrossWpm = m_sheet.shownGrossWpm;
    fields.shownGrossKpm = m_sheet.shownGrossKpm;
    fields.shownNetWpm = m_sheet.shownNetWpm;
    fields.shownNetKpm = m_sheet.shownNetKpm;
    fields.accuracy = m_sheet.accuracyText;
    fields.remarks = m_sheet.speedRemark;
    fields.totalErrors = m_sheet.totalErrorsText;
    fields.transcript = run.typedTranscript;
    const QString text = composeRecordText(fields);
    // Only the code "H" selects Hindi formatting; every other code is treated as English.
    const Language language = run.languageCode == QStringLiteral("H") ? Language::Hindi : Language::English;
    // The transcript length lets `formatRecordText` find the transcript as the tail of the text.
    const QByteArray bytes = rtf::write(formatRecordText(text, run.typedTranscript.size(), language));

    const QString path = context.local(naming.recordFilePath);
    // Each failure shows a critical message naming the path and returns false, leaving this screen
    // open and its figures intact for another try.
    const auto refuse = [&](const QString &why) {
        context.services.inform(this, QStringLiteral("The result could not be saved as \"%1\": %2\n"
                                                     "Nothing is lost: press Print or Close to try again.")
                                          .arg(path, why),
                                MessageIcon::Critical);
        return false;
    };
    // A folder that vanished is made again; an existing record is never replaced.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return refuse(QStringLiteral("the folder cannot be created."));
    // Checked after the folder exists, so a missing folder is reported as such rather than as a
    // name clash.
    if (QFileInfo::exists(path))
        return refuse(QStringLiteral("a result of that name is already saved."));
    if (const QString error = saveFileChecked(path, bytes); !error.isEmpty()) {
        context.services.inform(this, error + QStringLiteral("\nNothing is lost: press Print or Close to try again."),
                                MessageIcon::Critical);
        return false;
    }
    // Made read-only once written.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (savedPath)
        *savedPath = path;

    // Only reached after a successful write. `deleteLater` defers destruction to the event loop,
    // so `printRecord` can still use this object after `saveRecord` returns true.
    m_main.setMainEnabled(true);
    hide();
    deleteLater();
    m_main.showWelcomePanel(); // Enter there starts the next test
    return true;
}

void Form2::closeResultScreen()
{
    // Nothing else happens here; a failed save has already shown its message.
    m_main.context().clickSound();
    saveRecord(nullptr);
}

void Form2::printRecord()
{
    AppContext &context = m_main.context();
    context.clickSound();
    QString path;
    // Nothing is printed unless the record was saved. `path` is filled only on success.
    if (!saveRecord(&path))
        return;
    // Printed as saved: read back, so paper and file cannot differ.
    QFile saved(path);
    // A file that cannot be reopened is skipped with no message.
    if (!saved.open(QIODevice::ReadOnly))
        return;
    const rtf::Document doc = rtf::read(saved.readAll());
    // A null printer, such as a cancelled choice, prints nothing; the saved record still stands.
    if (std::unique_ptr<QPrinter> printer = context.services.choosePrinter(&m_main)) {
        printer->setDocName(QFileInfo(path).fileName());
        printDocument(*printer, doc);
    }
}

} // namespace kw
