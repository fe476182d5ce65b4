/*
 * Main window of the typing test. It builds the menus, the typing area, the side panel and the
 * welcome panel inside Frame1, and owns the TestSession and a housekeeping timer. The overlays
 * (name entry, setup, result, viewer, progress) are made lazily as children of the central widget
 * and laid exactly over the welcome panel. Control runs from the welcome panel to name entry,
 * setup, beginTest and typing; when time is over it goes to the result screen or back to setup,
 * then to the welcome panel again. m_soundsOn, m_paperMode and m_guideOn are the live states; the
 * menu check marks only mirror them. finishStart completes the start at the first drawn frame.
 */
#include "app/Form1.h"

#include "access/Form6.h"
#include "access/PasswordDialogs.h"
#include "access/SettingsStore.h"
#include "app/AccessibleParts.h"
#include "app/Form4.h"
#include "drive/SoundFolder.h"
#include "drive/Installation.h"
#include "app/PictureButton.h"
#include "app/ScreenParts.h"
#include "text/TextNumbers.h"
#include "learning/GuideSetting.h"
#include "learning/KeyboardView.h"
#include "learning/ProgressScreen.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "results/Form2.h"
#include "results/Form5.h"
#include "results/SpeedFigures.h"
#include "setup/Form3.h"
#include "typing/InputGuard.h"
#include "typing/TestClock.h"
#include "typing/TypingBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QWindow>

#include <utility>

namespace kw {

namespace {

// Colours as red + 256 * green + 65536 * blue.
QColor fromColorValue(int value)
{
    // The low byte is red, the next is green, the third is blue. For example, 65535 gives red 255,
    // green 255 and blue 0.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// The separator line's colours in that encoding, chosen by setFeedbackLine.
constexpr int lineNormalColour = 53401;
constexpr int lineWrongColour = 14591;

const QColor languageGrey(128, 128, 128);
const QColor languageHover(32, 32, 32);

// The welcome panel's background: the product's name over a calm gradient.
class WelcomePanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintPanel(p, rect());
        // Two typewriters in the lower corners, faint, one for each script.
        const int size = height() / 5;
        drawTypewriter(p, QRect(width() / 20, height() - size - height() / 20, size * 6 / 5, size), u'A');
        // The second typewriter gets a letter above 0x80, so drawTypewriter picks the Devanagari
        // font for it.
        drawTypewriter(p, QRect(width() - width() / 20 - size * 6 / 5, height() - size - height() / 20, size * 6 / 5, size),
                       QChar(0x0915));
        QFont big(QStringLiteral("DejaVu Serif"));
        big.setPixelSize(height() / 10);
        big.setBold(true);
        p.setFont(big);
        p.setPen(QColor(30, 60, 110, 22));
        p.drawText(rect().adjusted(0, 0, 0, -height() / 30), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Keywright"));
    }

private:
    static void drawTypewriter(QPainter &p, const QRect &box, QChar letter)
    {
        const QColor ink(30, 60, 110, 40);
        p.save();
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(30, 60, 110, 10));
        const int w = box.width(), h = box.height();
        // The paper, the carriage, the body and three rows of keys.
        const QRect paper(box.left() + w / 4, box.top(), w / 2, h * 2 / 5);
        p.drawRect(paper);
        p.drawRoundedRect(QRect(box.left() + w / 10, box.top() + h * 2 / 5 - h / 16, w * 4 / 5, h / 8), 4, 4);
        p.drawRoundedRect(QRect(box.left(), box.top() + h / 2, w, h / 2), 10, 10);
        for (int row = 0; row < 3; ++row) {
            // The rows hold 7, 6 and 5 keys, each row shifted right by w/20 and lowered by h/8.
            const int keys = 7 - row;
            const int y = box.top() + h / 2 + h / 10 + row * h / 8;
            for (int k = 0; k < keys; ++k)
                p.drawEllipse(QPoint(box.left() + w / 8 + row * w / 20 + k * (w * 3 / 4) / 7, y), w / 30, w / 30);
        }
        // The legacy font would draw a Latin letter as a Hindi code.
        QFont font(letter.unicode() < 0x80 ? QStringLiteral("DejaVu Serif") : QStringLiteral("Noto Sans Devanagari"));
        font.setPixelSize(paper.height() / 2);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(paper, Qt::AlignCenter, QString(letter));
        p.restore();
    }
};

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    // The shown text doubles as the accessible name. Callers such as makeChoice and
    // applyTypingLayout override it where the two differ.
    label->setAccessibleName(text);
    return label;
}

} // namespace

Form1::Form1(AppContext &context)
    : m_context(context), m_session([&services = context.services] { return services.monotonicMs(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavik Keywright"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    central->setAutoFillBackground(true);
    // The window's panels, boxes and overlays have fixed light backgrounds.
    useLightPalette(central);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, QColor(205, 216, 230));
    central->setPalette(pal);
    setCentralWidget(central);

    Frame1 = new QWidget(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->resize(twips(11005), twips(7718));
    // The client area is never smaller than the frame, so centreFrame's clamping always has room.
    central->setMinimumSize(Frame1->size());

    // Order matters. Later children stack above earlier ones, so the welcome panel, built last,
    // lies over the typing area, and isCovered relies on the same order. The menus come first
    // because setPaperMode and setSoundsOn touch their actions.
    buildMenus();
    buildTypingArea();
    buildSidePanel();
    buildWelcomePanel();

    connect(&m_session, &TestSession::remainingTimeChanged, this, &Form1::showClock);
    connect(&m_session, &TestSession::sourceChanged, rt1, &SourceBox::showText);
    // A space finishes one word and makes the next current: both marks move in
    // one edit of the source box, so it is laid out once.
    connect(&m_session, &TestSession::wordFinished, this, [this](SourceRange range, bool wrong) {
        if (wrong)
            m_context.playSound(QStringLiteral("error.wav"));
        m_finishedWord = range;
    });
    connect(&m_session, &TestSession::currentWordChanged, this, [this](SourceRange range) {
        if (m_finishedWord)
            rt1->moveMark(*std::exchange(m_finishedWord, std::nullopt), range);
        else
            rt1->markCurrent(range);
    });
    connect(&m_session, &TestSession::timeOver, this, &Form1::timeOver);
    // The keyboard guide follows the test: its state and every change of the typed text.
    connect(&m_session, &TestSession::stateChanged, this, &Form1::followTestInGuide);
    connect(&m_session, &TestSession::typedTextChanged, this, &Form1::followTestInGuide);
    connect(&m_session, &TestSession::currentWordChanged, this, &Form1::followTestInGuide);
    // The timer is only set up here; load() starts it.
    m_housekeeping.setInterval(TestClock::housekeepingIntervalMs);
    connect(&m_housekeeping, &QTimer::timeout, this, &Form1::housekeepingTick);
}

Form1::~Form1() = default;

void Form1::buildMenus()
{
    home = menuBar()->addMenu(QStringLiteral("&Home"));
    home->setObjectName(QStringLiteral("home"));
    newAction = home->addAction(QStringLiteral("New"), this, &Form1::newCommand);
    newAction->setObjectName(QStringLiteral("new"));
    newAction->setShortcut(QKeySequence(Qt::Key_F2));
    home->addAction(QStringLiteral("My Progress"), this, &Form1::myProgressCommand)
        ->setObjectName(QStringLiteral("myprogress"));
    // The check mark shows whether sounds are on; the switch keeps the state.
    music = home->addAction(QStringLiteral("Music"), this, &Form1::musicCommand);
    music->setObjectName(QStringLiteral("music"));
    music->setCheckable(true);
    // A checkable entry flips its own mark when chosen; the live state puts
    // it back at once, and only the command's outcome changes it.
    connect(music, &QAction::toggled, this, [this](bool on) {
        if (on != m_soundsOn)
            music->setChecked(m_soundsOn);
    });
    home->addSeparator();
    exitAction = home->addAction(QStringLiteral("Exit"), this, &Form1::exitCommand);
    exitAction->setObjectName(QStringLiteral("exit"));

    setting = menuBar()->addMenu(QStringLiteral("&Setting"));
    setting->setObjectName(QStringLiteral("setting"));
    // The check mark is the live paper-mode state; only the dialog changes it.
    papermode = setting->addAction(QStringLiteral("Paper Mode"), this, &Form1::paperModeCommand);
    papermode->setObjectName(QStringLiteral("papermode"));
    papermode->setCheckable(true);
    connect(papermode, &QAction::toggled, this, [this](bool on) {
        if (on != m_paperMode)
            papermode->setChecked(m_paperMode);
    });
    auto *printtesttext = setting->addAction(QStringLiteral("Print Test-Document"), this,
                                             &Form1::printTestDocumentCommand);
    printtesttext->setObjectName(QStringLiteral("printtesttext"));
    auto *changepassword = setting->addAction(QStringLiteral("Change Password"), this, &Form1::changePasswordCommand);
    changepassword->setObjectName(QStringLiteral("changepassword"));
    setting->addSeparator();
    keyboardguide = setting->addAction(QStringLiteral("Keyboard Guide"), this, &Form1::keyboardGuideCommand);
    keyboardguide->setObjectName(QStringLiteral("keyboardguide"));
    keyboardguide->setCheckable(true);
    connect(keyboardguide, &QAction::toggled, this, [this](bool on) {
        if (on != m_guideOn)
            keyboardguide->setChecked(m_guideOn);
    });

    status = menuBar()->addMenu(QStringLiteral("&Status"));
    status->setObjectName(QStringLiteral("status"));
    // Menu pause and resume pass false, so they are silent; the side-panel buttons pass true and
    // click.
    pause = status->addAction(QStringLiteral("Pause"), this, [this] { pauseTest(false); });
    pause->setObjectName(QStringLiteral("pause"));
    pause->setShortcut(QKeySequence(Qt::Key_F5));
    resume = status->addAction(QStringLiteral("Resume"), this, [this] { resumeTest(false); });
    resume->setObjectName(QStringLiteral("resume"));
    resume->setShortcut(QKeySequence(Qt::Key_F6));
    // The Status menu stays hidden until armTypingBox, and it is hidden again in clearTypingArea.
    status->menuAction()->setVisible(false);

    speed1 = menuBar()->addMenu(QStringLiteral("S&peed"));
    speed1->setObjectName(QStringLiteral("speed1"));
    kpm = speed1->addAction(QStringLiteral("KPM (Keystrokes Per Minute)"), this, &Form1::showBannerInKeystrokes);
    kpm->setObjectName(QStringLiteral("kpm"));
    kpm->setShortcut(QKeySequence(Qt::Key_F7));
    wpm = speed1->addAction(QStringLiteral("WPM (Keystrokes/5 Char)"), this, &Form1::showBannerInWords);
    wpm->setObjectName(QStringLiteral("wpm"));
    wpm->setShortcut(QKeySequence(Qt::Key_F8));
    // The Speed menu appears only once timeOver has figures to show.
    speed1->menuAction()->setVisible(false);

    help = menuBar()->addMenu(QStringLiteral("He&lp"));
    help->setObjectName(QStringLiteral("help"));
    const auto openTarget = [this](const QString &windowsPath) {
        // Each call yields a slot bound to one path. The path is mapped to the local drive only
        // when the entry is chosen.
        return [this, windowsPath] { openOnDesktop(m_context, this, m_context.local(windowsPath)); };
    };
    help->addAction(QStringLiteral("Install Fonts"), this, openTarget(paths::fontsFolder))
        ->setObjectName(QStringLiteral("installfonts"));
    QAction *features = help->addAction(QStringLiteral("User-Guide"), this, openTarget(paths::userGuide));
    features->setObjectName(QStringLiteral("features"));
    features->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(QStringLiteral("Update Now"), this, &Form1::updateNowCommand)->setObjectName(QStringLiteral("web"));
    help->addAction(QStringLiteral("Shortcuts"), this, [this] {
            m_context.services.inform(this, QStringLiteral("Important Hindi-Keyboard Shortcuts are Available in User-Guide."));
        })->setObjectName(QStringLiteral("shortcut"));
    help->addAction(QStringLiteral("About"), this, &Form1::aboutCommand)->setObjectName(QStringLiteral("about"));
    addAction(features);
    // The shortcuts live on the window, so they work while their menu is hidden.
    addActions({newAction, pause, resume, kpm, wpm});
}

void Form1::buildWelcomePanel()
{
    Picture1 = new WelcomePanel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Welcome To Tavik Keywright"));
    Picture1->setAccessibleDescription(QStringLiteral("Choose the language of your test: ENGLISH or Hindi. "
                                                      "Enter chooses ENGLISH."));
    hideWhenCovered(Picture1); // under the name entry, setup and result screens
    Picture1->setGeometry(twipsRect(315, 345, 10380, 7050));
    // The panel takes keyboard focus itself, so its Enter shortcuts and the Tab filter in
    // eventFilter apply.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);

    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Welcome To Tavik Keywright"), Picture1);
    QFont heading(QStringLiteral("Verdana"));
    heading.setPointSizeF(24);
    heading.setBold(true);
    Label3->setFont(heading);
    Label3->setStyleSheet(QStringLiteral("color: rgb(20, 50, 100);"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setGeometry(twipsRect(0, 900, 10380, 800));

    auto *choose = makeLabel(QStringLiteral("Label10"), QStringLiteral("Choose the language of your test"), Picture1);
    QFont small(QStringLiteral("Verdana"));
    small.setPointSizeF(11);
    choose->setFont(small);
    choose->setStyleSheet(QStringLiteral("color: rgb(60, 70, 90);"));
    choose->setAlignment(Qt::AlignCenter);
    choose->setGeometry(twipsRect(0, 2300, 10380, 400));

    const auto makeChoice = [this](const QString &name, const QString &text, const QFont &font, const QRect &geometry,
                                   const QString &code, const QString &accessible) {
        QLabel *label = makeLabel(name, text, Picture1);
        label->setAccessibleName(accessible);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(geometry);
        label->setCursor(Qt::PointingHandCursor);
        label->setMouseTracking(true);
        // Its pointer moves stay its own: the panel's handler would put the
        // grey back at once.
        label->setAttribute(Qt::WA_NoMousePropagation);
        // Both choices start grey. eventFilter darkens one on Enter and greys both again on Leave,
        // on a panel mouse move, or after a choice.
        label->setStyleSheet(QStringLiteral("color: %1;").arg(languageGrey.name()));
        label->installEventFilter(this);
        // eventFilter reads this code on a mouse release and passes it to welcomeChoice.
        label->setProperty("languageCode", code);
        return label;
    };
    QFont english(QStringLiteral("Arial Rounded MT Bold"));
    english.setPointSizeF(14.25);
    english.setBold(true);
    Label11 = makeChoice(QStringLiteral("Label11"), QStringLiteral("ENGLISH"), english,
                         twipsRect(2200, 3300, 2600, 700), QStringLiteral("E"), QStringLiteral("ENGLISH"));
    QFont hindi(QStringLiteral("DevLys 010"));
    hindi.setPointSizeF(20.25);
    hindi.setBold(true);
    // The shown text relies on the legacy font, so makeChoice gives screen readers the separate
    // accessible name instead.
    Label12 = makeChoice(QStringLiteral("Label12"), QStringLiteral("fgUnh"), hindi, twipsRect(5600, 3200, 2600, 900),
                         QStringLiteral("H"), QStringLiteral("Hindi"));

    Label9 = makeLabel(QStringLiteral("Label9"), QStringLiteral("Press Enter Key to go Next"), Picture1);
    Label9->setFont(small);
    Label9->setStyleSheet(QStringLiteral("color: rgb(90, 100, 120);"));
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setGeometry(twipsRect(0, 4600, 10380, 400));

    // The speed banner of the last test; hidden until a test gives a speed.
    QFont banner(QStringLiteral("Verdana"));
    banner.setPointSizeF(12);
    banner.setBold(true);
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("Your Typing Speed is"), Picture1);
    Label13 = makeLabel(QStringLiteral("Label13"), QString(), Picture1);
    Label8 = makeLabel(QStringLiteral("Label8"), QStringLiteral("Words Per Minute."), Picture1);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label13->setAlignment(Qt::AlignCenter);
    for (QLabel *label : {Label7, Label13, Label8}) {
        label->setFont(banner);
        label->setStyleSheet(QStringLiteral("color: rgb(0, 90, 40);"));
        label->hide();
    }
    // showBannerInWords places the banner and fills the value from the session. The value is then
    // emptied, since no test has run yet, before the label becomes a named figure.
    showBannerInWords();
    Label13->clear();
    nameFigure(Label13, QStringLiteral("Your Typing Speed"));

    // Enter on the welcome panel: a default button placed out of sight.
    Command4 = new QPushButton(Picture1);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAccessibleName(QStringLiteral("Next"));
    // Placed just below the panel's height, so it is a child of the panel but never seen.
    Command4->setGeometry(0, Picture1->height() + 10, 10, 10);
    Command4->setFocusPolicy(Qt::NoFocus); // the panel keeps the focus, so Enter always goes next
    connect(Command4, &QPushButton::clicked, this, &Form1::enterOnWelcome);
    // Both Return and the keypad Enter. They fire only while focus is inside the welcome panel,
    // and they go through Command4 to enterOnWelcome.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), Picture1);
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, Command4, &QPushButton::click);
    }

    // The window's own language options: hidden; they choose the boxes' font.
    Option1 = new QRadioButton(QStringLiteral("English"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Hindi"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option1->setAccessibleName(Option1->text());
    Option2->setAccessibleName(Option2->text());
    Option1->hide();
    Option2->hide();
    // Checking an option picks the boxes' font. setBoxFonts only records the family until the
    // start is finished.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setBoxFonts(QStringLiteral("Century"));
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setBoxFonts(legacyFontName);
    });
}

void Form1::buildSidePanel()
{
    Picture2 = new QWidget(Frame1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twipsRect(7920, 340, 2768, 7050));
    Picture2->setAutoFillBackground(true);
    Picture2->setStyleSheet(QStringLiteral("#Picture2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                           " stop:0 #f4f7fb, stop:1 #dde6f0); border: 1px solid #b0bed0; }"
                                           // The fixed ground takes fixed ink.
                                           " QLabel { color: rgb(20, 30, 45); }"));
    Picture2->setMouseTracking(true);

    QFont captionFont(QStringLiteral("Verdana"));
    captionFont.setPointSizeF(9);
    auto *closeCaption = makeLabel(QStringLiteral("Label2"), QStringLiteral("Close"), Picture2);
    closeCaption->setFont(captionFont);
    closeCaption->setGeometry(twipsRect(1600, 150, 700, 300));
    closeCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command3 = new PictureButton(QStringLiteral("Command3"), QStringLiteral("Close"), Picture2);
    Command3->setGeometry(twipsRect(2340, 150, 300, 300));
    Command3->setFaces(m_context.picture(QStringLiteral("c.jpg")), m_context.picture(QStringLiteral("cc.jpg")));
    connect(Command3, &QPushButton::clicked, this, &Form1::closeButton);

    QFont remainingFont(QStringLiteral("Verdana"));
    remainingFont.setPointSizeF(11);
    remainingFont.setBold(true);
    auto *remaining = makeLabel(QStringLiteral("Label1"), QStringLiteral("Remaining Time"), Picture2);
    remaining->setFont(remainingFont);
    remaining->setAlignment(Qt::AlignCenter);
    remaining->setStyleSheet(QStringLiteral("color: rgb(20, 50, 100);"));
    remaining->setGeometry(twipsRect(0, 900, 2768, 400));

    QFont clockFont(QStringLiteral("DejaVu Sans Mono"));
    clockFont.setPointSizeF(26);
    clockFont.setBold(true);
    const auto makeClockBox = [&](const QString &name, int left) {
        QLabel *box = makeLabel(name, QStringLiteral("00"), Picture2);
        box->setFont(clockFont);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("color: #0b2e59; background: white; border: 1px solid #9fb0c6;"
                                          " border-radius: 4px;"));
        box->setGeometry(twipsRect(left, 1450, 900, 750));
        return box;
    };
    rtt1 = makeClockBox(QStringLiteral("rtt1"), 420);
    nameFigure(rtt1, QStringLiteral("Remaining minutes"));
    auto *colon = makeLabel(QStringLiteral("Label4"), QStringLiteral(":"), Picture2);
    colon->setFont(clockFont);
    colon->setAlignment(Qt::AlignCenter);
    colon->setGeometry(twipsRect(1320, 1450, 128, 750));
    rtt2 = makeClockBox(QStringLiteral("rtt2"), 1448);
    nameFigure(rtt2, QStringLiteral("Remaining seconds"));
    // The colon between the minutes and seconds boxes is skipped by screen readers; the two boxes
    // are read as named figures.
    markDecorative(colon);

    Command1 = new PictureButton(QStringLiteral("Command1"), QStringLiteral("Resume"), Picture2);
    Command2 = new PictureButton(QStringLiteral("Command2"), QStringLiteral("Pause"), Picture2);
    Command5 = new PictureButton(QStringLiteral("Command5"), QStringLiteral("New"), Picture2);
    Command1->setGeometry(twipsRect(409, 3000, 1950, 480)); // Resume and Pause share one place
    Command2->setGeometry(twipsRect(409, 3000, 1950, 480));
    Command5->setGeometry(twipsRect(409, 3800, 1950, 480));
    connect(Command1, &QPushButton::clicked, this, [this] { resumeTest(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { pauseTest(true); });
    connect(Command5, &QPushButton::clicked, this, &Form1::newButton);
    // Resume starts hidden. pauseTest and resumeTest swap Resume and Pause in their shared place.
    Command1->hide();
    Picture2->hide();
    // Enter presses the focused button of the side panel (Resume after a pause).
    installEnterKey(Picture2, [] {});
}

void Form1::buildTypingArea()
{
    m_typingArea = new QWidget(Frame1);
    m_typingArea->setObjectName(QStringLiteral("typingArea"));
    // The typing area covers the whole frame and stays hidden until beginTest.
    m_typingArea->resize(Frame1->size());
    m_typingArea->hide();
    rt1 = new SourceBox(m_typingArea);
    rt1->setObjectName(QStringLiteral("rt1"));
    rt1->setAccessibleName(QStringLiteral("Source text"));
    rt1->setGeometry(twipsRect(585, 400, 6960, 3150));
    connect(rt1, &SourceBox::selectedByCandidate, this,
            [this](int start, int length, int lap) { m_session.selectSource({start, length, lap}); });

    rt2 = new TypingBox(m_typingArea);
    rt2->setObjectName(QStringLiteral("rt2"));
    rt2->setAccessibleName(QStringLiteral("Typing box"));
    connect(rt2, &TypingBox::keyDown, this, &Form1::onKeyDown);
    connect(rt2, &TypingBox::keyPressed, this, &Form1::onKeyPressed);
    // A click on the typing box sends the caret back to the end, so typing always appends.
    connect(rt2, &TypingBox::clicked, rt2, &TypingBox::caretToEnd);
    connect(rt2, &QPlainTextEdit::selectionChanged, this, &Form1::onTypingSelectionChanged);

    // The caption and its frame lie over the separator line and hide it there.
    Line1 = new QWidget(m_typingArea);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setAutoFillBackground(true);
    Shape2 = new QWidget(m_typingArea);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setAttribute(Qt::WA_StyledBackground);
    Label5 = makeLabel(QStringLiteral("Label5"), QString(), m_typingArea);
    Label5->setAlignment(Qt::AlignCenter);
    // Draws the thin line at the initial m_lineY. applyTypingLayout later moves it to the layout's
    // height.
    setFeedbackLine(false);

    m_guide = new learning::KeyboardView(m_typingArea);
    // The guide lets clicks pass through to what lies below it.
    m_guide->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_guide->hide();
}

void Form1::setBoxFonts(const QString &family)
{
    m_boxFamily = family;
    // Until the first frame the boxes lie covered, and their font is often a
    // family this desktop lacks, which Qt then looks for at length: it is
    // given to them when the start is finished.
    if (!m_startFinished)
        return;
    for (QWidget *box : {static_cast<QWidget *>(rt1), static_cast<QWidget *>(rt2)}) {
        QFont font(family);
        font.setPointSizeF(15.75);
        // English needs no shaping (no kerning or ligatures, as the text boxes
        // of Windows draw it) and is laid out again at every key; the Hindi
        // font's own rules join its codes into letters and must apply.
        if (family != legacyFontName)
            font.setStyleStrategy(QFont::PreferNoShaping);
        box->setFont(font);
    }
    // The source box's document also takes the font, so text set into the document later uses it.
    rt1->document()->setDefaultFont(rt1->font());
}

bool Form1::paperMode() const
{
    return m_paperMode;
}

void Form1::applyTypingLayout(bool paper)
{
    rt1->setVisible(!paper);
    // The keyboard guide takes the lower part of the typing box's place, within
    // the welcome panel's bounds so that the panel covers it between tests.
    const bool guide = m_guideOn && !paper;
    // Without paper mode, the box starts at 4185 twips. With the guide it is 1050 high and ends at
    // 5235, above the guide at 5295; without it, it is 2835 high. In paper mode the source box is
    // hidden and the typing box runs from 1400 to 6960.
    rt2->setGeometry(twips(585), twips(paper ? 1400 : 4185), twips(6960), twips(paper ? 5560 : guide ? 1050 : 2835));
    m_guide->setGeometry(twipsRect(585, 5295, 6960, 2085));
    m_guide->setVisible(guide);
    m_lineY = twips(paper ? 1150 : 3795);
    // The line keeps its current state at the new height. A stored width above 1 means it is
    // showing a wrong word, and the changed geometry makes setFeedbackLine redraw it.
    setFeedbackLine(Line1->property("lineWidth").toInt() > 1);
    QFont captionFont(QStringLiteral("Verdana"));
    captionFont.setPointSizeF(paper ? 14 : 10);
    captionFont.setBold(paper);
    Label5->setFont(captionFont);
    Label5->setText(paper ? QStringLiteral("Type the Texts Printed on Paper below")
                          : QStringLiteral("Type the above texts below"));
    Label5->setAccessibleName(Label5->text());
    Label5->setGeometry(paper ? twipsRect(850, 525, 6500, 345) : twipsRect(2525, 3670, 2950, 270));
    Shape2->setGeometry(paper ? twipsRect(850, 500, 6500, 450) : twipsRect(2525, 3660, 2950, 300));
    Shape2->setStyleSheet(QStringLiteral("#Shape2 { border: %1px solid rgb(40, 60, 90); background: rgb(244, 247, 251); }")
                              .arg(paper ? 3 : 1));
}

void Form1::setFeedbackLine(bool wrong)
{
    // The line is centred on m_lineY: a wrong word's 5-pixel line starts 2 pixels above it, and
    // the normal 1-pixel line starts at it.
    const int width = wrong ? 5 : 1;
    const QRect geometry(twips(480), m_lineY - width / 2, twips(7725) - twips(480), width);
    // Most keys leave the word's state unchanged. The early return avoids resetting the palette
    // and geometry on every key.
    if (Line1->geometry() == geometry && Line1->property("lineWidth").toInt() == width)
        return; // most keys: as it was
    QPalette pal = Line1->palette();
    pal.setColor(QPalette::Window, fromColorValue(wrong ? lineWrongColour : lineNormalColour));
    Line1->setPalette(pal);
    Line1->setGeometry(geometry);
    Line1->setProperty("lineWidth", width);
}

void Form1::load()
{
    const DriveMap &drive = m_context.drive;
    // The drive's copy first; a drive laid out before the font was shipped
    // still finds it in the image.
    const QString fontFile = QStringLiteral("TavikDevanagari.ttf");
    // The copy on the drive is tried first, then the one in the installation image.
    provideLegacyFont({drive.toLocal(paths::fontsFolder) + u'/' + fontFile,
                       m_context.imageFolder + QStringLiteral("/Tavik/Files/") + fontFile});
    // Normal-state size: the whole screen; the window itself opens maximized.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    centreFrame();

    Picture2->hide();
    // Checking Option1 records the English family through its toggled handler; the font is applied
    // in finishStart.
    Option1->setChecked(true); // the boxes' English font
    rt2->clear();
    rt2->setReadOnly(true);
    // Both the box and the session stay read-only until armTypingBox.
    m_session.setReadOnly(true);

    setSoundsOn(SoundFolder::soundsOn(drive));
    m_guideOn = learning::readKeyboardGuide(drive);
    keyboardguide->setChecked(m_guideOn);
    // Only the text "1" turns paper mode on; an empty or missing flag and any other text leave it
    // off.
    setPaperMode(SettingsStore(drive).readPaperModeFlag() == QStringLiteral("1"));

    // A failure to prepare the saved folder is reported, but the start goes on.
    const SavedFolderResult saved = ensureSavedFolder(drive, m_context.services.now().date());
    if (!saved.error.isEmpty())
        m_context.services.inform(this, saved.error, MessageIcon::Critical);

    m_housekeeping.start();
    showWelcomePanel();
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first time the window is drawn, the rest of the start follows:
    // the expose is handled (drawn and sent) before the queued call runs.
    QWindow *window = windowHandle();
    if (m_startFinished || !window)
        return;
    // The filter on the native window catches its first Expose; eventFilter then queues
    // finishStart.
    window->installEventFilter(this); // once, however often it is shown
    // A window that opens minimized or on a hidden desktop is not drawn.
    QTimer::singleShot(firstFrameWaitMs, this, &Form1::finishStart);
}

void Form1::finishStart()
{
    // Only the first caller goes on, whether the expose, the timer, resultScreen or
    // myProgressCommand. Every later call returns at once.
    if (std::exchange(m_startFinished, true))
        return;
    if (QWindow *window = windowHandle())
        window->removeEventFilter(this);
    // The family recorded while the start was pending is now given to the boxes.
    setBoxFonts(m_boxFamily);
    m_context.playSound(QStringLiteral("intro.wav"));
    // The name entry is made ready, hidden: it reads the last candidate's
    // name as it is made, which the results and progress screens show. The
    // other overlays are made when first asked for.
    nameEntry();
    emit startFinished();
}

void Form1::showWelcomePanel()
{
    m_typingArea->hide();
    Picture1->show();
    Picture1->setEnabled(true);
    Picture1->raise();
    Picture1->setFocus();
    // Back from a message box the window may have lost the keyboard (a bare
    // X server gives it back to no one); Enter must reach the panel.
    if (isVisible())
        activateWindow();
}

void Form1::centreFrame()
{
    // Centred a little above the middle: the top is taken with the frame's
    // width over 2.4, measured from the window's outer edge as the layout
    // was drawn, then clamped so the frame stays whole inside the window.
    QWidget *client = centralWidget();
    // Example: outer width 1000, frame width 734 and client offset 8 give left = 500 − 367 − 8 =
    // 125. With outer height 800 and offset 50, top = int(400 − 734/2.4) − 50 = 94 − 50 = 44. Both
    // are then clamped so the frame fits in the client area.
    const int outerWidth = frameGeometry().width();
    const int outerHeight = frameGeometry().height();
    const QPoint clientInOuter = client->mapTo(this, QPoint(0, 0)) + (geometry().topLeft() - frameGeometry().topLeft());
    int left = int(outerWidth / 2.0 - Frame1->width() / 2.0) - clientInOuter.x();
    int top = int(outerHeight / 2.0 - Frame1->width() / 2.4) - clientInOuter.y();
    left = qBound(0, left, qMax(0, client->width() - Frame1->width()));
    top = qBound(0, top, qMax(0, client->height() - Frame1->height()));
    Frame1->move(left, top);
}

template <typename Screen, typename Make>
Screen *Form1::overlay(QPointer<Screen> &screen, Make make)
{
    // QPointer becomes null when the screen is destroyed, as Form6 destroys itself, so the next
    // request makes a fresh one.
    if (!screen) {
        screen = make();
        screen->hide();
        // A new overlay is laid over the welcome panel at once, hidden until its caller shows it.
        placeOverlays();
    }
    return screen;
}

void Form1::placeOverlays()
{
    // The overlays are children of this window laid exactly over the welcome
    // panel, whatever the window system does with title and menu bars.
    const QRect panel(Picture1->mapTo(centralWidget(), QPoint(0, 0)), Picture1->size());
    for (QWidget *overlay : {static_cast<QWidget *>(m_form3), static_cast<QWidget *>(m_form2),
                             static_cast<QWidget *>(m_form5), static_cast<QWidget *>(m_form6),
                             static_cast<QWidget *>(m_progress)}) {
        if (overlay)
            overlay->setGeometry(panel);
    }
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    centreFrame();
    // The frame is re-centred first, so the overlays follow the panel's new position.
    placeOverlays();
}

// The overlays tell what the candidate asked for; the window acts on it.
Form3 *Form1::setupScreen()
{
    return overlay(m_form3, [this] {
        auto *form3 = new Form3(m_context, centralWidget());
        // The setup screen starts with the current mode; setPaperMode forwards later changes to
        // it.
        form3->setPaperMode(m_paperMode);
        connect(form3, &Form3::startPressed, this, &Form1::armTypingBox);
        connect(form3, &Form3::resetRequested, this, &Form1::resetTest);
        connect(form3, &Form3::startRequested, this, &Form1::beginTest);
        connect(form3, &Form3::viewRequested, this, [this](const QString &path) { viewer()->showRecord(path); });
        return form3;
    });
}

Form2 *Form1::resultScreen()
{
    // The result screen may be asked for before the first frame, so the start is completed first.
    finishStart();
    return overlay(m_form2, [this] {
        auto *form2 = new Form2(m_context, m_session, centralWidget());
        form2->setCandidate(m_candidate);
        connect(form2, &Form2::closed, this, [this] {
            setMainEnabled(true);
            showWelcomePanel(); // Enter there starts the next test
        });
        return form2;
    });
}

Form5 *Form1::viewer()
{
    return overlay(m_form5, [this] { return new Form5(m_context, centralWidget()); });
}

Form6 *Form1::nameEntry()
{
    return overlay(m_form6, [this] {
        auto *form6 = new Form6(m_context, centralWidget());
        // The window's candidate starts as the name files held it when the screen was made.
        setCandidateName(form6->storedFirstName(), form6->storedLastName());
        connect(form6, &Form6::confirmed, this, [this](const QString &first, const QString &last, const QString &code) {
            // The main window stays disabled: the setup screen follows, and showSetupScreen
            // disables it again.
            setCandidateName(first, last);
            showSetupScreen(code);
        });
        connect(form6, &Form6::cancelled, this, [this] {
            setMainEnabled(true);
            showWelcomePanel();
        });
        return form6;
    });
}

void Form1::setSoundsOn(bool on)
{
    m_soundsOn = on;
    // Setting the mark emits toggled with a state equal to m_soundsOn, so the handler in
    // buildMenus leaves it.
    music->setChecked(on);
}

void Form1::setPaperMode(bool on)
{
    m_paperMode = on;
    papermode->setChecked(on);
    // The layout changes at once, even mid-test, and an existing setup screen is told too.
    applyTypingLayout(on);
    if (m_form3)
        m_form3->setPaperMode(on);
}

std::optional<QString> Form1::passwordForDialog()
{
    const SettingsStore store(m_context.drive);
    // With no file in the settings folder, the dialog is not opened at all.
    if (!folderHasFile(m_context.local(paths::settingsFolder))) {
        m_context.services.inform(this, QStringLiteral("Please Run as Administrator/Re-install Tavik Keywright."),
                                  MessageIcon::Critical);
        return std::nullopt;
    }
    // Without a readable password file no entry may pass, an empty one included.
    std::optional<QString> password = store.readPassword();
    // The failure is reported here, and nothing is returned, so the caller opens no dialog.
    if (!password)
        m_context.services.inform(this,
                                  QStringLiteral("The password file \"%1\" cannot be read. Please Re-install Tavik Keywright.")
                                      .arg(store.passwordPath()),
                                  MessageIcon::Critical);
    return password;
}

// One dialog of each kind: a second command brings the open one to the front.
static bool bringToFront(QWidget *dialog)
{
    // A closed one is on its way out: a fresh dialog reads the password again.
    if (!dialog || !dialog->isVisible())
        return false;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}

void Form1::paperModeCommand()
{
    if (bringToFront(m_form7))
        return;
    if (const std::optional<QString> password = passwordForDialog()) {
        // The dialog asks this lambda at OK time, so it sees the live paper mode.
        m_form7 = new Form7(m_context, [this] { return m_paperMode; }, *password, this);
        connect(m_form7, &Form7::paperModeSwitched, this, &Form1::setPaperMode);
        m_form7->show();
    }
}

void Form1::musicCommand()
{
    // The mark follows the state switchMusic reports, which may still be the old one when it
    // failed.
    const SoundFolder::SwitchResult result = SoundFolder::switchMusic(m_context.drive, m_soundsOn);
    setSoundsOn(result.on);
    if (!result.message.isEmpty())
        m_context.services.inform(this, result.message, MessageIcon::Critical);
}

Form4 *Form1::aboutScreen() const
{
    // A hidden About window counts as absent, so Enter and New go on as usual.
    return m_form4 && m_form4->isVisible() ? m_form4.data() : nullptr;
}

void Form1::aboutCommand()
{
    if (!m_form4)
        m_form4 = new Form4(m_context, this);
    m_form4->show();
    m_form4->raise();
    m_form4->activateWindow();
}

void Form1::updateNowCommand()
{
    const bool yes = m_context.services.askYesNo(this, QStringLiteral("Check for updates ? (Current version 2.01.0000)"),
                                                 QStringLiteral("Tavik Keywright"));
    m_context.clickSound();
    if (yes)
        openOnDesktop(m_context, this, Form4::updateAddress());
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closed through the window system: the end, without a question and
    // without touching the clipboard.
    event->accept();
    // Unlike exitCommand, this leaves the clipboard untouched.
    m_context.services.endProgram();
}

void Form1::printTestDocumentCommand()
{
    m_context.services.inform(this, paperMode() ? QStringLiteral("Select any Test Lession and Click on Print Lession Button.")
                                                : QStringLiteral("Please Activate Paper mode."));
}

void Form1::changePasswordCommand()
{
    if (bringToFront(m_form8))
        return;
    if (const std::optional<QString> password = passwordForDialog()) {
        m_form8 = new Form8(m_context, *password, this);
        m_form8->show();
    }
}

void Form1::setCandidateName(const QString &first, const QString &last)
{
    m_candidate = {first, last};
    // An existing result screen gets the new name at once; a result screen made later gets it at
    // creation.
    if (m_form2)
        m_form2->setCandidate(m_candidate);
}

void Form1::openNameEntry(const QString &languageCode)
{
    Form6 *form6 = nameEntry();
    // The overlay is placed again before showing, in case the window moved since it was made.
    placeOverlays();
    form6->open(languageCode, m_candidate.first, m_candidate.last);
    // The menus and frame stay disabled until the name entry's cancel, the setup screen's start,
    // or another screen's close re-enables them.
    setMainEnabled(false);
}

void Form1::showSetupScreen(const QString &languageCode)
{
    Form3 *form3 = setupScreen();
    placeOverlays();
    // The clock shows at once, not only at the next second.
    form3->setClockText(timeOfDayText(m_context.services.now().time()));
    form3->showFor(languageCode);
    setMainEnabled(false);
}

void Form1::setMainEnabled(bool enabled)
{
    m_mainEnabled = enabled;
    Frame1->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
    // These actions are also attached to the window for their shortcuts, so disabling the menu bar
    // alone would not stop them. The User-Guide shortcut is not in the list and stays usable.
    for (QAction *action : {newAction, exitAction, pause, resume, kpm, wpm, music})
        action->setEnabled(enabled);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Only a real expose of this window counts. The call is queued so the expose is drawn first,
    // and false lets it through.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        QMetaObject::invokeMethod(this, &Form1::finishStart, Qt::QueuedConnection);
        return false;
    }
    // Tab never leaves the welcome panel for the typing boxes it covers.
    if (watched == Picture1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Tab and Backtab are eaten, so focus cannot reach the typing boxes under the panel.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
    }
    const bool isChoice = watched == Label11 || watched == Label12;
    if (isChoice && event->type() == QEvent::MouseButtonRelease) {
        // A release on a choice opens the name entry for that language, and the event goes no
        // further.
        welcomeChoice(watched->property("languageCode").toString());
        return true;
    }
    if (isChoice && event->type() == QEvent::Enter)
        static_cast<QLabel *>(watched)->setStyleSheet(QStringLiteral("color: %1;").arg(languageHover.name()));
    // A move over the panel itself greys both choices. Moves over a choice do not reach the panel,
    // because they do not propagate.
    if ((isChoice && event->type() == QEvent::Leave) || (watched == Picture1 && event->type() == QEvent::MouseMove)) {
        for (QLabel *label : {Label11, Label12})
            label->setStyleSheet(QStringLiteral("color: %1;").arg(languageGrey.name()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::welcomeChoice(const QString &languageCode)
{
    // Ignored while an overlay is up or a test has hidden the panel.
    if (!m_mainEnabled || Picture1->isHidden())
        return;
    m_context.clickSound();
    for (QLabel *label : {Label11, Label12})
        label->setStyleSheet(QStringLiteral("color: %1;").arg(languageGrey.name()));
    openNameEntry(languageCode);
}

void Form1::enterOnWelcome()
{
    if (!m_mainEnabled || Picture1->isHidden())
        return;
    m_context.clickSound();
    // An open About window is brought forward instead of starting a test.
    if (Form4 *about = aboutScreen()) {
        about->raise();
        about->activateWindow();
        return;
    }
    // Enter always chooses English; Hindi is reached only by clicking its label.
    openNameEntry(QStringLiteral("E"));
}

void Form1::newCommand()
{
    if (!m_mainEnabled)
        return;
    if (Form4 *about = aboutScreen()) {
        about->raise();
        about->activateWindow();
        return;
    }
    // From the welcome panel, New opens the name entry. During a test, it stops the clock and
    // returns to setup in the current run's language.
    if (!Picture1->isHidden()) {
        openNameEntry(QStringLiteral("E"));
        return;
    }
    stopClock();
    showSetupScreen(testRun().languageCode);
}

void Form1::newButton()
{
    m_context.clickSound();
    stopClock();
    showSetupScreen(testRun().languageCode);
}

void Form1::exitCommand()
{
    if (m_context.services.askYesNo(this, QStringLiteral("Sure to exit Tavik Keywright?"),
                                    QStringLiteral("Close Tavik Keywright"))) {
        m_context.services.emptyClipboard();
        m_context.services.endProgram();
    }
}

void Form1::closeButton()
{
    if (confirmExit(m_context, this, QStringLiteral("Sure to exit Tavik Keywright ?")))
        return;
    // Reached when confirmExit returned false: the button's face is restored and typing resumes in
    // the box.
    Command3->showNormalFace();
    rt2->setFocus();
}

void Form1::armTypingBox()
{
    // Start was pressed on the setup screen: the window is enabled again, the box becomes editable
    // and the session waits for the first key.
    setMainEnabled(true);
    rt2->setEnabled(true);
    rt2->setReadOnly(false);
    m_session.arm();
    status->menuAction()->setVisible(true);
}

void Form1::resetTest(int minutes)
{
    Label3->hide();
    Option1->setAccessibleName(Option1->text());
    Option2->setAccessibleName(Option2->text());
    Option1->hide();
    Option2->hide();
    rt1->clear();
    rt2->clear();
    m_session.reset(minutes);
}

void Form1::beginTest(const TestStart &start)
{
    setFeedbackLine(false);
    setWindowTitle(start.caption);
    (start.language == Language::Hindi ? Option2 : Option1)->setChecked(true);

    // The source text appears through the sourceChanged signal connected in the constructor.
    m_session.start(start); // the source box shows the text with its first word marked
    rt1->moveCursor(QTextCursor::Start);
    rt2->setFocus();

    // The previous test's banner is hidden and emptied, and the Speed menu is hidden with it.
    Label13->clear();
    speed1->menuAction()->setVisible(false);
    for (QLabel *label : {Label7, Label13, Label8})
        label->hide();

    m_typingArea->show();
    Picture1->hide();
    // The hidden welcome panel is also disabled, and the side panel is raised above the typing
    // area.
    Picture1->setEnabled(false);
    Picture2->show();
    Picture2->raise();

    Command1->setEnabled(true);
    Command1->hide();
    Command2->setEnabled(true);
    Command2->show();
    Command3->setEnabled(true);
    Command3->show();
    Command5->setEnabled(true);
    Command5->show();
    rtt1->show();
    rtt2->show();

    // Each button's two faces are set again at every test start.
    Command1->setFaces(m_context.picture(QStringLiteral("8.bmp")), m_context.picture(QStringLiteral("88.bmp")));
    Command2->setFaces(m_context.picture(QStringLiteral("7.bmp")), m_context.picture(QStringLiteral("77.bmp")));
    Command5->setFaces(m_context.picture(QStringLiteral("9.bmp")), m_context.picture(QStringLiteral("99.bmp")));
    rt2->setFocus();
}

void Form1::onKeyDown(int qtKey, Qt::KeyboardModifiers modifiers, bool *refused)
{
    *refused = InputGuard::isRefused(InputGuard::virtualKey(qtKey), InputGuard::shiftState(modifiers));
}

void Form1::onKeyPressed(char16_t key)
{
    // Sampled before the key, so the feedback line follows only keys typed while a test was
    // already running.
    const bool running = testRunning();
    const KeyResult result = m_session.key(key);
    if (running)
        setFeedbackLine(result.wordWrong);
    if (result.edit == KeyResult::Edit::Append)
        rt2->appendCharacter(result.appended);
    else if (result.edit == KeyResult::Edit::DeleteLast)
        rt2->deleteLastCharacter();
    // The session may lock or unlock typing after a key; the box is synchronised only when the two
    // differ.
    if (rt2->isReadOnly() != m_session.readOnly())
        rt2->setReadOnly(m_session.readOnly());
}

void Form1::onTypingSelectionChanged()
{
    // caretToEnd below clears the selection and fires this again; that second call returns here,
    // so one selection gives one message.
    if (!rt2->textCursor().hasSelection())
        return;
    // Collapse first, so that one mouse selection brings one message.
    rt2->caretToEnd();
    m_context.services.inform(this, QStringLiteral("You can't use pointing device in this section."),
                              MessageIcon::Exclamation);
}

void Form1::stopClock()
{
    m_session.interrupt();
}

void Form1::pauseTest(bool withSound)
{
    // Pause works only while running and while no overlay has disabled the window. Focus goes to
    // Resume, so Enter resumes.
    if (!m_mainEnabled || m_session.state() != TestSession::State::Running)
        return;
    if (withSound)
        m_context.clickSound();
    m_session.pause();
    rt2->setReadOnly(true);
    Command2->hide();
    Command1->show();
    Command1->setFocus();
}

void Form1::resumeTest(bool withSound)
{
    const TestSession::State state = m_session.state();
    // Resume is also accepted while running, so pressing it without a pause just refocuses the
    // box.
    if (!m_mainEnabled || (state != TestSession::State::Running && state != TestSession::State::Paused))
        return;
    if (withSound)
        m_context.clickSound();
    m_session.resume();
    rt2->setReadOnly(false);
    rt2->setFocus();
    Command1->hide();
    Command2->show();
}

void Form1::countdownTick()
{
    m_session.tick();
}

void Form1::showClock(int minutes, int seconds)
{
    // Zero-filled to two digits: 5 minutes and 7 seconds show as "05" and "07".
    rtt1->setText(zeroFilled(minutes, 2));
    rtt2->setText(zeroFilled(seconds, 2));
}

void Form1::timeOver(const std::optional<SpeedFigures> &figures)
{
    // The session is over before this runs, so the ticks that fire while the
    // message box below is open change nothing.
    rt2->setReadOnly(true);
    for (QLabel *label : {Label7, Label13, Label8})
        label->show();
    speed1->menuAction()->setVisible(true);
    m_context.playSound(QStringLiteral("end.wav"));
    m_context.services.inform(this, QStringLiteral("Your time is over... Press enter-key to know your speed."));

    // With figures, the banner is filled and the result screen opens. Without them, the test is
    // reported as uncounted and setup opens again in the same language.
    if (figures) {
        showBannerInWords();
        m_session.keepFigures(figures);
        Label13->setText(testRun().bannerValue);
        clearTypingArea();
        // The result screen is told the date and time and whether the test was in Hindi, and the
        // window is disabled until it closes.
        resultScreen()->showForTest(m_context.services.now(), m_session.language() == Language::Hindi);
        placeOverlays();
        setMainEnabled(false);
        return;
    }

    m_session.keepFigures(std::nullopt);
    Label13->setText(testRun().bannerValue);
    speed1->menuAction()->setVisible(false);
    m_context.services.inform(this, QStringLiteral("Your typing speed couldn't be calculated. Please type again !"),
                              MessageIcon::Critical);
    clearTypingArea();
    for (QLabel *label : {Label7, Label8, Label13})
        label->hide();
    Label3->show();
    showSetupScreen(testRun().languageCode);
}

void Form1::clearTypingArea()
{
    rt1->clear();
    rt2->clear();
    Option1->hide();
    Option2->hide();
    Picture2->hide();
    // The welcome panel is shown and raised again, so the boxes stay cleared behind it.
    showWelcomePanel();
    rt2->setReadOnly(true);
    rt2->setEnabled(false);
    status->menuAction()->setVisible(false);
    for (PictureButton *button : {Command1, Command2, Command3, Command5}) {
        button->setEnabled(false);
        button->hide();
    }
    rtt1->hide();
    rtt2->hide();
}

void Form1::layOutBanner(int textLeft, int valueLeft, int valueWidth, int unitLeft, const QString &unit,
                         bool inWords)
{
    // Left edges and widths in the welcome panel's units of 15 twips, one pixel each.
    const int top = twips(5300), height = twips(420);
    Label7->setGeometry(textLeft, top, valueLeft - textLeft, height);
    Label13->setGeometry(valueLeft, top, valueWidth, height);
    Label8->setGeometry(unitLeft, top, twips(10380) - unitLeft, height);
    Label8->setText(unit);
    Label13->setText(m_session.bannerFigure(inWords));
}

void Form1::showBannerInWords()
{
    // Pixels: Label7 spans 99 to 353, the value 353 to 384, and the unit from 389 to the panel's
    // right edge. The keystroke layout widens the value to 45 pixels for longer figures.
    layOutBanner(99, 353, 31, 389, QStringLiteral("Words Per Minute."), true);
}

void Form1::showBannerInKeystrokes()
{
    layOutBanner(65, 319, 45, 370, QStringLiteral("Keystrokes Per Minute."), false);
}

void Form1::housekeepingTick()
{
    const QTime time = m_context.services.now().time();
    // The first tick makes the setup screen if it does not exist yet, so its clock always has a
    // target.
    setupScreen()->setClockText(timeOfDayText(time));
    m_session.padFigures();
    // An existing result screen is refreshed on each tick, after the session's figures are padded.
    if (m_form2)
        m_form2->refreshResultSheet();
}

// The keyboard guide shows the next stroke of the current word: the session's
// signals call this at a start, at pause and resume and after every key.
void Form1::followTestInGuide()
{
    // A hidden guide is not updated; it is refreshed when the guide command turns it on.
    if (m_guide->isHidden())
        return;
    const TestRun &run = m_session.run();
    m_guide->setLanguage(run.languageCode == QStringLiteral("H") ? Language::Hindi : Language::English);
    if (!testRunning()) {
        m_guide->showStroke({});
        return;
    }
    // wordStart counts from 1: with wordStart 7, the typed text from index 6 is the part of the
    // current word typed so far.
    const QString typedSoFar = m_session.checker().typedText().mid(run.wordStart - 1);
    m_guide->showStroke(keyboard::nextStroke(run.expectedWord, typedSoFar));
}

void Form1::keyboardGuideCommand()
{
    // The switch takes effect before the write, so a failed write leaves the guide changed for
    // this run and only reports the error.
    const bool on = !m_guideOn;
    m_guideOn = on;
    keyboardguide->setChecked(on);
    applyTypingLayout(m_paperMode);
    followTestInGuide();
    if (const QString error = learning::writeKeyboardGuide(m_context.drive, on); !error.isEmpty())
        m_context.services.inform(this, error, MessageIcon::Critical);
}

learning::ProgressScreen *Form1::progressScreen()
{
    // The same lazy pattern as overlay(), made directly so that two signals can be connected.
    if (!m_progress) {
        m_progress = new learning::ProgressScreen(m_context, centralWidget());
        m_progress->hide();
        placeOverlays();
        connect(m_progress, &learning::ProgressScreen::closed, this, [this] {
            setMainEnabled(true);
            showWelcomePanel();
        });
        connect(m_progress, &learning::ProgressScreen::practiceChosen, this,
                [this](Language language, const QString &localPath) {
                    // A chosen practice text opens the setup screen in its language, then adds the
                    // file there as the candidate's own text.
                    showSetupScreen(languageCode(language));
                    setupScreen()->addOwnText(localPath);
                });
    }
    return m_progress;
}

void Form1::myProgressCommand()
{
    finishStart();
    // From the welcome panel only: a running test is never left for it.
    if (!m_mainEnabled || Picture1->isHidden())
        return;
    learning::ProgressScreen *screen = progressScreen();
    placeOverlays();
    // The candidate's name is passed as "first last", with a single space between.
    screen->showFor(m_candidate.first + u' ' + m_candidate.last);
    setMainEnabled(false);
}

} // namespace kw
