#include "documents/invoice/FaturaKaydi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "documents/invoice/FATURA.h"
#include "documents/invoice/FaturaMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

QSqlDatabase sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

bool eksikBilgi(FATURA& f, const QString& mesaj) {
    f.LblKyt->setText(FaturaMesaji::EksikBilgi);
    mesajGoster(mesaj);
    f.LblKyt->clear();
    return false;
}

// The checks of the header that come before any posting, in the order the user is told.
bool baslikTamam(FATURA& f) {
    if (f.Cmbİslm->currentText().isEmpty()) {
        return eksikBilgi(f, FaturaMesaji::TurSeciniz);
    }
    if (f.TxtFtr->text().isEmpty()) {
        return eksikBilgi(f, FaturaMesaji::NumaraYok);
    }
    if (f.CmbHspAd->currentText().isEmpty() || f.TxtAhs->text().isEmpty() ||
        f.TxtGrp->text().isEmpty() || f.TxtHsp->text().isEmpty()) {
        return eksikBilgi(f, FaturaMesaji::HesapSeciniz);
    }
    return true;
}

}  // namespace

bool FATURAKAYDET(FATURA& f) {
    f.LblKyt->setText(FaturaMesaji::Kaydediliyor);
    if (!baslikTamam(f)) {
        return false;
    }
    if (pencereYetkisi(&f) != YetkiTam) {
        f.LblKyt->clear();
        return false;
    }
    f.basligiModeleYaz();
    EvrakModeli& m = f.model();
    std::optional<QString> ret;
    try {
        ret = faturaKaydet(sirket(), m, oturum().AktifKullanici);
    } catch (const VeriHatasi& hata) {
        f.LblKyt->clear();
        HATAGOSTER(hata);
        return false;
    }
    f.LblKyt->clear();
    if (ret) {
        mesajGoster(*ret);
        return false;
    }
    f.modeliGoster();
    f.BtnYzdr->setEnabled(true);
    f.StyleButon9->setEnabled(true);
    const FaturaTuru* tur = faturaTuru(m.baslik.tur);
    const bool taksitli = tur != nullptr && tur->taksit && m.secenekler.taksitli;
    if (taksitli) {
        f.TAKSITAC();
    }
    mesajGoster(FaturaMesaji::KayitTamam);
    if (taksitli) {
        // The plan of the saved number loads into the instalment window, when it opened.
        QWidget* taksit = acikPencere(QStringLiteral("TAKSIT"));
        if (taksit != nullptr && taksit->findChild<QWidget*>(QStringLiteral("TxtFtrNo"))) {
            denetimOdakla(taksit, "TxtFtrNo");
            TUSGONDER();
        }
    }
    return true;
}

void FATURASIL(FATURA& f) {
    const QString no = f.TxtFtrNo->text().trimmed();
    if (no.isEmpty() || pencereYetkisi(&f) != YetkiTam) {
        return;
    }
    const FaturaTuru* tur = faturaTuru(f.Cmbİslm->currentText());
    if (tur == nullptr) {
        return;
    }
    if (!evrakKancalari().soruSor(FaturaMesaji::SilmeSorusu)) {
        return;
    }
    try {
        faturaSil(sirket(), no, tur->kalem.evrakKodu, oturum().AktifKullanici);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    f.YENI_Click();
    mesajGoster(FaturaMesaji::SilmeTamam);
    f.YENI->setFocus(Qt::OtherFocusReason);
}

void komisyonuGoster(FATURA& f) {
    f.basligiModeleYaz();
    const EvrakModeli& m = f.model();
    KomisyonHesabi h;
    try {
        h = plasiyerKomisyonu(sirket(), m);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    const QString& maske = m.maskeler.tutar;
    f.GRID2->clearContents();
    f.GRD2DZN();
    f.GRID2->setRowCount(m.kalemSayisi() + 1);
    for (int i = 0; i <= m.kalemSayisi(); ++i) {
        const KomisyonSatiri s = i < static_cast<int>(h.satirlar.size())
                                     ? h.satirlar[i]
                                     : KomisyonSatiri{{}, {}, {}, QStringLiteral("0"), {}};
        const QStringList hucreler{s.grupKodu, s.stokAdi, s.grupAdi, s.oran,
                                   s.tutar.bicimle(maske)};
        for (int j = 0; j < hucreler.size(); ++j) {
            f.GRID2->setItem(i, j, new QTableWidgetItem(hucreler[j]));
        }
    }
    f.TxtPlTtr->setText(h.toplam.bicimle(maske));
}

}  // namespace onm
