#pragma once
// "My Progress": the current candidate's saved results, per language, as a
// chart over time, the weakest keys as a heat map with the ten worst listed,
// and a practice text made of the candidate's own wrong words.
#include "app/AppContext.h"
#include "learning/MistakeAlignment.h"
#include "learning/ProgressRecords.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kw::learning {

class KeyboardView;
class ProgressChart;

class ProgressScreen : public QWidget
{
    Q_OBJECT
public:
    ProgressScreen(AppContext &context, QWidget *parent);

    // Reads the records of the saved-results folder and shows those of
    // `candidateName`, in the language of the latest of them.
    void showFor(const QString &candidateName);
    void selectLanguage(Language language);
    Language language() const;

    // Makes and saves the practice text of the chosen language; on success
    // emits practiceChosen, else tells the candidate why not.
    void practice();
    void closeScreen();

    const Progress &progress() const { return m_progress; }
    const HeatCounts &heat() const { return m_heat; }
    ProgressChart *chart() const { return m_chart; }
    KeyboardView *heatMap() const { return m_heatMap; }

signals:
    // A practice text was saved at `localPath`; the setup screen should offer it.
    void practiceChosen(Language language, const QString &localPath);
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showLanguage();
    QList<ProgressPoint> pointsOf(Language language) const;

    AppContext &m_context;
    QString m_candidate;
    Progress m_progress;
    HeatCounts m_heat;

    QLabel *m_title = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_unreadable = nullptr;
    QRadioButton *m_english = nullptr;
    QRadioButton *m_hindi = nullptr;
    ProgressChart *m_chart = nullptr;
    KeyboardView *m_heatMap = nullptr;
    QTableWidget *m_weakKeys = nullptr;
    QPushButton *m_practice = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace kw::learning
