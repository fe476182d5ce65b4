/*
 * Builds and runs the "My Progress" screen. showFor reads the candidate's saved records once into
 * m_progress, checks the radio button for the language of the latest record and calls
 * showLanguage. showLanguage keeps only the chosen language's points and refills the summary,
 * chart, heat map and weak-key table from them. Switching language reruns showLanguage on the
 * stored records without reading the folder again. m_heat is rebuilt on each showLanguage and
 * decides whether Practice is enabled; practice() saves a text into the candidate's folder and
 * hides the screen before emitting practiceChosen.
 */
#include "learning/ProgressScreen.h"

#include "text/Cp1252.h"
#include "text/SafeFile.h"
#include "app/ScreenParts.h"
#include "learning/KeyboardView.h"
#include "learning/PracticeText.h"
#include "learning/ProgressChart.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kw::learning {
namespace kb = keyboard;

namespace {

QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // names and lessons are shown as they are
    return label;
}

QString languageName(Language language)
{
    return language == Language::Hindi ? QStringLiteral("Hindi") : QStringLiteral("English");
}

} // namespace

ProgressScreen::ProgressScreen(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("progressScreen"));
    setAccessibleName(QStringLiteral("My Progress"));
    setAutoFillBackground(false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 12, 16, 12);
    outer->setSpacing(6);

    auto *head = new QHBoxLayout;
    m_title = plainLabel(QStringLiteral("progressTitle"), this);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    head->addWidget(m_title, 1);
    m_english = new QRadioButton(QStringLiteral("English"), this);
    m_english->setObjectName(QStringLiteral("progressEnglish"));
    m_hindi = new QRadioButton(QStringLiteral("Hindi"), this);
    m_hindi->setObjectName(QStringLiteral("progressHindi"));
    m_english->setChecked(true);
    head->addWidget(m_english);
    head->addWidget(m_hindi);
    outer->addLayout(head);
    // A switch toggles both buttons, one off and one on; reacting only to `on` makes showLanguage
    // run once per switch, not twice.
    connect(m_english, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showLanguage();
    });
    connect(m_hindi, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showLanguage();
    });

    m_summary = plainLabel(QStringLiteral("progressSummary"), this);
    outer->addWidget(m_summary);

    m_chart = new ProgressChart(this);
    outer->addWidget(m_chart, 5);

    auto *weak = new QHBoxLayout;
    auto *heatColumn = new QVBoxLayout;
    auto *heatCaption = plainLabel(QStringLiteral("heatCaption"), this);
    heatCaption->setText(QStringLiteral("Weakest keys"));
    QFont bold = heatCaption->font();
    bold.setBold(true);
    heatCaption->setFont(bold);
    heatColumn->addWidget(heatCaption);
    m_heatMap = new KeyboardView(this);
    m_heatMap->setObjectName(QStringLiteral("heatMap"));
    m_heatMap->setAccessibleName(QStringLiteral("Weakest keys"));
    heatColumn->addWidget(m_heatMap, 1);
    weak->addLayout(heatColumn, 4);

    // The ten worst in two halves side by side, so that all ten are in sight.
    m_weakKeys = new QTableWidget(0, 6, this);
    m_weakKeys->setObjectName(QStringLiteral("weakKeys"));
    m_weakKeys->setAccessibleName(QStringLiteral("The ten weakest keys"));
    m_weakKeys->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Types"), QStringLiteral("Misses"),
                                           QStringLiteral("Key"), QStringLiteral("Types"), QStringLiteral("Misses")});
    m_weakKeys->verticalHeader()->hide();
    m_weakKeys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_weakKeys->setSelectionMode(QAbstractItemView::NoSelection);
    m_weakKeys->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int keyColumn : {0, 3})
        m_weakKeys->horizontalHeader()->setSectionResizeMode(keyColumn, QHeaderView::ResizeToContents);
    weak->addWidget(m_weakKeys, 3);
    outer->addLayout(weak, 4);

    auto *foot = new QHBoxLayout;
    m_unreadable = plainLabel(QStringLiteral("progressUnreadable"), this);
    m_unreadable->setStyleSheet(QStringLiteral("color: rgb(170, 40, 20);"));
    foot->addWidget(m_unreadable, 1);
    m_practice = new QPushButton(QStringLiteral("Practice"), this);
    m_practice->setObjectName(QStringLiteral("practice"));
    m_practice->setToolTip(QStringLiteral("A text of your own wrong words, to type as a test"));
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("progressClose"));
    foot->addWidget(m_practice);
    foot->addWidget(m_close);
    outer->addLayout(foot);
    connect(m_practice, &QPushButton::clicked, this, &ProgressScreen::practice);
    connect(m_close, &QPushButton::clicked, this, &ProgressScreen::closeScreen);
    // Enter and Escape go through m_close's click, so they hide the screen and emit closed exactly
    // as the button does; the Escape shortcut fires only while focus is inside this screen.
    installEnterKey(this, [this] { m_close->click(); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_close, &QPushButton::click);
}

void ProgressScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintPanel(p, rect());
}

Language ProgressScreen::language() const
{
    return m_hindi->isChecked() ? Language::Hindi : Language::English;
}

void ProgressScreen::showFor(const QString &candidateName)
{
    m_candidate = candidateName;
    m_progress = readProgress(m_context.local(paths::savedFolder()), candidateName);
    m_title->setText(QStringLiteral("My Progress - ") + candidateName.simplified());
    m_unreadable->setText(unreadableText(m_progress.unreadable));
    // Points are oldest first, so the last one is the latest test; with no records the language
    // already checked stays.
    const Language latest = m_progress.points.isEmpty() ? language() : m_progress.points.constLast().language;
    selectLanguage(latest);
    // setChecked on a button already checked emits no toggled, so without this call the screen
    // would keep the previous candidate's figures; when the language does change, showLanguage
    // runs twice on the same m_progress.
    showLanguage(); // also when the language was already chosen
    show();
    raise();
    m_close->setFocus();
}

void ProgressScreen::selectLanguage(Language language)
{
    (language == Language::Hindi ? m_hindi : m_english)->setChecked(true);
}

// Keeps m_progress's oldest-first order, so the last point of a language is its latest test.
QList<ProgressPoint> ProgressScreen::pointsOf(Language language) const
{
    QList<ProgressPoint> points;
    for (const ProgressPoint &point : m_progress.points)
        if (point.language == language)
            points.append(point);
    return points;
}

void ProgressScreen::showLanguage()
{
    const Language chosen = language();
    const QList<ProgressPoint> points = pointsOf(chosen);
    m_chart->setPoints(points);

    if (points.isEmpty()) {
        m_summary->setText(QStringLiteral("No saved results in %1 yet.").arg(languageName(chosen)));
    } else {
        const ProgressPoint &last = points.constLast();
        // The two-text arg fills %2 and %3 together; e.g. three points with latest net 28 and
        // gross 32 give "3 tests in English. Latest: net 28, gross 32 words per minute."
        m_summary->setText(QStringLiteral("%1 %2 in %3. Latest: net %4, gross %5 words per minute.")
                               .arg(points.size())
                               .arg(points.size() == 1 ? QStringLiteral("test") : QStringLiteral("tests"),
                                    languageName(chosen))
                               .arg(last.netWpm)
                               .arg(last.grossWpm));
    }

    // Reset first, so the counts come only from the chosen language: every correction of every
    // point of it is added.
    m_heat = HeatCounts();
    for (const ProgressPoint &point : points)
        for (const Correction &correction : point.corrections)
            m_heat.addCorrection(correction.typed, correction.right);
    m_heatMap->setLanguage(chosen);
    m_heatMap->setHeat(m_heat.keys);

    const bool hindi = chosen == Language::Hindi;
    // Up to ten entries in at most five rows; e.g. seven entries give five rows, ranks 1 to 5 in
    // the left three columns and ranks 6 and 7 in rows 1 and 2 on the right; three entries give
    // three rows and an empty right half.
    const QList<HeatCounts::Entry> worst = m_heat.worst(10);
    constexpr int rows = 5;
    // Removes the previous language's items, which would otherwise stay in cells this pass does
    // not fill.
    m_weakKeys->clearContents();
    m_weakKeys->setRowCount(int(qMin<qsizetype>(rows, worst.size())));
    // The Types columns are shown only for Hindi.
    m_weakKeys->setColumnHidden(1, !hindi);
    m_weakKeys->setColumnHidden(4, !hindi);
    QFont legacy(legacyFontName);
    // Sized 1.2 times the screen font; e.g. a screen font 16 pixels high and a legacy font 20 high
    // make Hindi rows 22 pixels and English rows 18.
    legacy.setPointSizeF(font().pointSizeF() * 1.2);
    // Ten rows in sight; a Hindi row is as tall as the legacy font needs.
    const int rowHeight = qMax(QFontMetrics(font()).height(), hindi ? QFontMetrics(legacy).height() : 0) + 2;
    m_weakKeys->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_weakKeys->verticalHeader()->setMinimumSectionSize(rowHeight);
    for (int rank = 0; rank < worst.size(); ++rank) {
        const HeatCounts::Entry &entry = worst.at(rank);
        const int row = rank % rows, column = 3 * (rank / rows);
        QString keyText, types;
        // A key of zero or more indexes the keyboard's key list; a negative key means the entry is
        // an alt code, shown by its alt-code text with the character it makes in code page 1252 as
        // its Types.
        if (entry.key >= 0) {
            const kb::Key &key = kb::keys().at(entry.key);
            // A letter key is named by its shifted character and any other character key by its
            // normal one; its Types lists both, normal then shifted. A key that is not a character
            // shows its caption and an empty Types.
            keyText = key.role == kb::Role::Character ? QString(key.normal.isLetter() ? key.shifted : key.normal)
                                                      : key.caption;
            if (key.role == kb::Role::Character)
                types = QString(key.normal) + u' ' + QString(key.shifted);
        } else {
            keyText = kb::altCodeText(entry.altCode);
            types = QString(cp1252::toChar(uchar(entry.altCode)));
        }
        m_weakKeys->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1. ").arg(rank + 1) + keyText));
        auto *typesItem = new QTableWidgetItem(types);
        // Set on every Types cell, so that Hindi text is drawn in the legacy font.
        typesItem->setFont(legacy);
        m_weakKeys->setItem(row, column + 1, typesItem);
        auto *count = new QTableWidgetItem(QString::number(entry.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_weakKeys->setItem(row, column + 2, count);
    }
    // Enabled only when the chosen language has at least one correction; practice() still checks
    // that there are words to practise.
    m_practice->setEnabled(m_heat.corrections > 0);
}

void ProgressScreen::practice()
{
    const Language chosen = language();
    const QStringList words = practiceWords(pointsOf(chosen), chosen);
    if (words.isEmpty()) {
        m_context.services.inform(this, QStringLiteral("There are no wrong words in %1 to practise.").arg(languageName(chosen)));
        return;
    }
    const QDateTime now = m_context.services.now();
    // Seeded from the same moment that names the file, its milliseconds cut to their low 32 bits,
    // so texts made at different moments get different seeds.
    QRandomGenerator random(quint32(now.toMSecsSinceEpoch()));
    const QString text = makePracticeText(words, random);
    const QString folder = m_context.local(candidateTextsFolder(m_candidate));
    // A folder that cannot be made, or a save that returns an error text, is reported and leaves
    // the screen open; only a saved file hides it.
    if (!QDir().mkpath(folder)) {
        m_context.services.inform(this, QStringLiteral("The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(folder)),
                                  MessageIcon::Critical);
        return;
    }
    const QString path = QDir(folder).filePath(practiceFileName(chosen, now));
    if (const QString error = saveFileChecked(path, cp1252::encode(text)); !error.isEmpty()) {
        m_context.services.inform(this, error, MessageIcon::Critical);
        return;
    }
    // The screen is hidden before the signal, so the receiver's screen is the one left in sight.
    hide();
    emit practiceChosen(chosen, path);
}

void ProgressScreen::closeScreen()
{
    hide();
    emit closed();
}

} // namespace kw::learning
