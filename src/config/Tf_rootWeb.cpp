// Page "Verbindung", lower part: the list in a web browser (port, access code, address).
#include "AccessCode.h"
#include "InputLimits.h"
#include "LocalAddress.h"
#include "Options.h"
#include "SettingsKeys.h"
#include "Tf_root.h"
#include "WebAddress.h"
#include "WebSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
// Shown as placeholder while the port is empty, and written into the port edit when the view is
// switched on without a usable port.
const QString kSuggestedPort = QStringLiteral("8080");
}

// Fills three grid rows from firstRow. The checkbox spans columns 0–1, and the port/code row and
// the address span columns 0–2. The verbindung page passes 9.
void Tf_root::buildWebPart(QWidget* page, QGridLayout* layout, int firstRow)
{
    cb_webanzeige = new QCheckBox(QStringLiteral("Anzeige im Browser"), page);
    QFont bold = cb_webanzeige->font();
    bold.setBold(true);
    cb_webanzeige->setFont(bold);
    layout->addWidget(cb_webanzeige, firstRow, 0, 1, 2);
    connect(cb_webanzeige, &QCheckBox::clicked, this, &Tf_root::cb_webanzeigeClick);

    auto* portLabel = new QLabel(QStringLiteral("Port"), page);
    e_webport = new QLineEdit(page);
    // Five digits reach 65535 but also allow larger numbers. The checks below treat a
    // webPortFromText result of 0 as no usable port.
    limitToDigits(*e_webport, 5);
    e_webport->setFixedWidth(60);
    e_webport->setPlaceholderText(kSuggestedPort);
    auto* codeLabel = new QLabel(QStringLiteral("Zugangscode"), page);
    e_webcode = new QLineEdit(page);
    e_webcode->setMaxLength(kAccessCodeMaxLength);
    e_webcode->setMinimumWidth(180);
    // Only ASCII letters and digits, of any length, including empty; setMaxLength caps the length.
    e_webcode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), e_webcode));
    e_webcode->setPlaceholderText(QStringLiteral("wird beim Start erzeugt"));
    b_webcode = new QPushButton(QStringLiteral("neuer Code"), page);
    connect(b_webcode, &QPushButton::clicked, this, &Tf_root::b_webcodeClick);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(4);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{portLabel, e_webport, codeLabel, e_webcode, b_webcode})
        fields->addWidget(widget);
    fields->addStretch(1);
    layout->addLayout(fields, firstRow + 1, 0, 1, 3);

    l_webadresse = new QLabel(page);
    l_webadresse->setTextFormat(Qt::PlainText);
    l_webadresse->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(l_webadresse, firstRow + 2, 0, 1, 3);

    // Port and code edits update the address on every keystroke.
    connect(e_webport, &QLineEdit::textChanged, this, &Tf_root::showWebAddress);
    connect(e_webcode, &QLineEdit::textChanged, this, &Tf_root::showWebAddress);
}

// The view counts as on only when the stored port gives a nonzero port; otherwise the port edit is
// left empty. cb_webanzeigeClick then sets enabled states and fills in defaults as if the box had
// been clicked.
void Tf_root::loadWebSettings()
{
    const QString port = ReadOption(Key::WebPort, toolDefault(Key::WebPort));
    cb_webanzeige->setChecked(webPortFromText(port) != 0);
    e_webport->setText(webPortFromText(port) != 0 ? port.trimmed() : QString());
    e_webcode->setText(ReadOption(Key::WebCode, toolDefault(Key::WebCode)));
    cb_webanzeigeClick();
}

// An empty port text is saved whenever the view is off or the port is unusable. loadWebSettings
// reads that back as off; a valid port is saved in its plain numeric form.
QList<SettingText> Tf_root::webSettingTexts() const
{
    const quint16 port = webPortFromText(e_webport->text());
    return {{Key::WebPort, cb_webanzeige->isChecked() && port != 0 ? QString::number(port) : QString()},
            {Key::WebCode, e_webcode->text()}};
}

QString Tf_root::webSettingsProblem() const
{
    // Saved as it stands, a bad port would switch the view off and a short code would be
    // replaced by the display: either way the browser could not open the address shown here.
    if (!cb_webanzeige->isChecked())
        return {};
    if (webPortFromText(e_webport->text()) == 0)
        return QStringLiteral("Anzeige im Browser: Der Port muss eine Zahl von 1 bis 65535 sein.");
    const QString code = e_webcode->text();
    // An empty code passes here, unlike a short or otherwise unusable one.
    if (!code.isEmpty() && !isUsableAccessCode(code))
        return QStringLiteral("Anzeige im Browser: Der Zugangscode braucht mindestens %1 Buchstaben und "
                              "Ziffern (leer lassen: die Anzeige erzeugt einen).")
            .arg(kAccessCodeMinLength);
    return {};
}

// Also run by loadWebSettings. Switching on fills in kSuggestedPort for an unusable port and a
// fresh code for an unusable one, including an empty one. Switching off only disables the fields
// and keeps their text.
void Tf_root::cb_webanzeigeClick()
{
    const bool on = cb_webanzeige->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{e_webport, e_webcode, b_webcode, l_webadresse})
        widget->setEnabled(on);
    if (on && webPortFromText(e_webport->text()) == 0)
        e_webport->setText(kSuggestedPort);
    if (on && !isUsableAccessCode(e_webcode->text()))
        e_webcode->setText(makeAccessCode());
    showWebAddress();
}

void Tf_root::b_webcodeClick()
{
    e_webcode->setText(makeAccessCode());
}

void Tf_root::showWebAddress()
{
    const quint16 port = webPortFromText(e_webport->text());
    // Shows "-" when the view is off, the port gives 0 or the code is empty.
    if (!cb_webanzeige->isChecked() || port == 0 || e_webcode->text().isEmpty()) {
        l_webadresse->setText(QStringLiteral("Adresse: -"));
        return;
    }
    // Being a function-local static, the host is looked up on the first call that shows an address
    // and kept for the rest of the run.
    static const QString host = localNetworkAddress(); // resolved once, not at every key
    l_webadresse->setText(QStringLiteral("Adresse: ") + webAddress(host, port, e_webcode->text()));
}
