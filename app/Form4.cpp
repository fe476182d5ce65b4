/*
 * Builds the About dialog: a dark red banner of centred lines above plain body lines, two
 * clickable contact lines and a Close button. Every line comes from one helper that sets its font,
 * colour, wrapping and accessible name. The dialog filters events both for itself and for the two
 * contact labels. Entering a label underlines it, leaving it or moving over the dialog removes the
 * underline, and a release plays the click sound and opens the mail or web address through
 * openOnDesktop. The dialog deletes itself when closed.
 */
#include "app/Form4.h"

#include "app/ScreenParts.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {

namespace {
const QString maker = QStringLiteral("Tavik Software");
const QString site = QStringLiteral("https://tavik-keywright.org");

// Plain text format shows the text exactly as given, even if it holds markup characters. The
// accessible name equals the text, so a screen reader reads each line as shown.
QLabel *line(QWidget *parent, const QString &text, const QString &style, const QString &family, double points,
             bool bold, Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAccessibleName(text);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(style);
    // The caller's horizontal alignment is kept, and the text is always centred vertically.
    label->setAlignment(align | Qt::AlignVCenter);
    // With wrapping and a Minimum vertical policy, a long line grows taller inside the fixed width
    // of the dialog instead of being cut off.
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}
} // namespace

QString Form4::mailAddress()
{
    return QStringLiteral("help@tavik-keywright.org");
}

QString Form4::webAddress()
{
    return site;
}

QString Form4::updateAddress()
{
    // The update address is the web address with "/software" appended, so the two always share one
    // site.
    return site + QStringLiteral("/software");
}

Form4::Form4(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("About Tavik Keywright"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    // The size is given in twips, 3885 by 4650, and twips() turns it into the pixel size the
    // dialog is fixed to.
    setFixedSize(twips(3885), twips(4650));
    // Mouse tracking makes moves arrive with no button held. The filter installed on the dialog
    // itself then sees those moves and clears the underlines.
    setMouseTracking(true);
    installEventFilter(this);
    // The texts below have fixed colours, so the screen has a fixed light ground.
    useLightPalette(this);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(1);
    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("banner"));
    // A plain QWidget paints a style sheet background only with this attribute; without it the
    // banner's dark red would not show.
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral("#banner { background: rgb(110, 0, 0); }"));
    auto *bannerLayout = new QVBoxLayout(banner);
    bannerLayout->addWidget(line(banner, maker, QStringLiteral("color: rgb(255, 230, 0);"), QStringLiteral("Segoe UI"),
                                 14.25, true, Qt::AlignCenter));
    bannerLayout->addWidget(line(banner, QStringLiteral(" Tavik Keywright"), QStringLiteral("color: rgb(255, 60, 60);"),
                                 QStringLiteral("Arial Black"), 15.75, true, Qt::AlignCenter));
    bannerLayout->addWidget(line(banner, QStringLiteral("(Product version: 2.01.0000)"),
                                 QStringLiteral("color: rgb(80, 220, 80);"), QStringLiteral("Verdana"), 9.75, true,
                                 Qt::AlignCenter));
    // The package's own version, as --version gives it, for reports of a fault.
    QLabel *package = line(banner, QStringLiteral("tavik-keywright ") + QStringLiteral(PROJECT_VERSION),
                           QStringLiteral("color: rgb(235, 225, 225);"), QStringLiteral("Verdana"), 7.5, false,
                           Qt::AlignCenter);
    package->setObjectName(QStringLiteral("packageVersion"));
    package->setAccessibleName(QStringLiteral("Package version"));
    package->setAccessibleDescription(package->text());
    bannerLayout->addWidget(package);
    bannerLayout->setSpacing(2);
    layout->addWidget(banner);

    // An empty style, passed where a bold heading needs no colour of its own.
    const QString plain;
    // Each body line uses 7.5 point Verdana with 10 pixel side margins and is added below the
    // previous one. It returns the label so the two contact lines can be kept for the filter.
    const auto body = [&](const QString &text, const QString &style = QString(), bool bold = false) {
        QLabel *label = line(this, text, style, QStringLiteral("Verdana"), 7.5, bold);
        label->setContentsMargins(10, 0, 10, 0);
        layout->addWidget(label);
        return label;
    };
    body(QStringLiteral("Tavik Keywright is a Free Typing Software to learn typing in Hindi and English Language "
                        "easily and smoothly."));
    // A deep red: pure red on the light ground is too faint for small type.
    body(QStringLiteral("Free Typing Software for Students."), QStringLiteral("color: rgb(190, 0, 0);"), true);
    body(QStringLiteral("Development and Graphics:"), plain, true);
    body(QStringLiteral("The Tavik Keywright developers"));
    body(QStringLiteral("Contact Details:"), QStringLiteral("color: rgb(128, 0, 0);"), true);
    m_mail = body(QStringLiteral("Email:- ") + mailAddress(), QStringLiteral("color: rgb(0, 0, 128);"));
    m_web = body(QStringLiteral("Web:- ") + webAddress(), QStringLiteral("color: rgb(0, 0, 128);"));
    body(QStringLiteral("Distributed By:"), plain, true);
    body(maker + QStringLiteral(", Jaipur"));
    // Only these two labels act as links; both get a hand cursor, tracking and the dialog's
    // filter.
    for (QLabel *link : {m_mail, m_web}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        // Its pointer moves stay its own: the screen's handler would take
        // the underline away at once.
        link->setAttribute(Qt::WA_NoMousePropagation);
        link->installEventFilter(this);
    }
    // The stretch takes up the spare height, so the Close button stays at the bottom.
    layout->addStretch();

    auto *closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    closeButton->setAccessibleName(QStringLiteral("Close"));
    // As the default button, Close is pressed by Enter.
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        m_context.clickSound();
        close();
    });
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
    // Closing deletes the dialog, so a QPointer that holds it becomes null and the next request
    // builds it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
}

void Form4::setLinkUnderlined(QLabel *link, bool underlined)
{
    // The label's font is copied, changed and set back; only the underline flag differs.
    QFont font = link->font();
    font.setUnderline(underlined);
    link->setFont(font);
}

bool Form4::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mail || watched == m_web) {
        if (event->type() == QEvent::Enter)
            setLinkUnderlined(static_cast<QLabel *>(watched), true);
        else if (event->type() == QEvent::Leave)
            setLinkUnderlined(static_cast<QLabel *>(watched), false);
        else if (event->type() == QEvent::MouseButtonRelease) {
            m_context.clickSound();
            openOnDesktop(m_context, this, watched == m_mail ? QStringLiteral("mailto:") + mailAddress() : webAddress());
            // Returning true consumes the release, so it goes no further after the address is
            // opened.
            return true;
        }
    } else if (watched == this && event->type() == QEvent::MouseMove) {
        setLinkUnderlined(m_mail, false);
        setLinkUnderlined(m_web, false);
    }
    // Every other event goes to the base filter.
    return QDialog::eventFilter(watched, event);
}

} // namespace kw
