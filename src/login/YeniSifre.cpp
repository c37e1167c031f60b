/*
 * Runs a modal dialog that gives back a password only once yeniSifreDenetle has accepted the two
 * entries. OK leads to onayla, which keeps the result in kabul_ and closes the dialog; iste then
 * reads it from there.
 */
#include "login/YeniSifre.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "login/GirisIslemleri.h"
#include "platform/widgets/MesajKutusu.h"

namespace onm {

YeniSifre::YeniSifre(QWidget* ust) : QDialog(ust) {
    setWindowTitle(UygulamaBasligi);
    TxtSifre = new QLineEdit(this);
    TxtTekrar = new QLineEdit(this);
    TxtSifre->setEchoMode(QLineEdit::Password);
    TxtTekrar->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Yeni Şifre"), TxtSifre);
    form->addRow(QStringLiteral("Yeni Şifre (Tekrar)"), TxtTekrar);
    auto* dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &YeniSifre::onayla);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(new QLabel(YeniSifreIstegi, this));
    duzen->addLayout(form);
    duzen->addWidget(dugmeler);
}

// When the check yields nothing the dialog stays open with both entries as typed, so the user can
// correct them or cancel.
void YeniSifre::onayla() {
    const std::optional<QString> sifre = yeniSifreDenetle(TxtSifre->text(), TxtTekrar->text());
    if (sifre) {
        kabul_ = *sifre;
        accept();
    }
}

std::optional<QString> YeniSifre::iste() {
    YeniSifre pencere;
    // Escape and the window's close button also end in rejection, so they count as giving up.
    if (pencere.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return pencere.kabul_;
}

}  // namespace onm
