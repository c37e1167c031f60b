// Adding, changing and deleting a line of the document.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <utility>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Yetki.h"
#include "documents/EvrakKancalari.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "documents/KalemKaydi.h"
#include "documents/Maliyet.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/ListeKutusu.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {

using namespace evrakpenceresi;

namespace {

// Why the line's unit is refused: a card stored without a unit, in words that send the user to
// the card; else a unit the card of the code does not have, or no such card. None when it has
// the unit.
std::optional<QString> birimReddi(const QString& kod, const QString& birim) {
    if (const std::optional<EvrakStokKarti> kart = evrakverisi::stokKoduIle(kod)) {
        if (std::optional<QString> red =
                birimsizKartReddi(kartAdi(kart->kod, kart->sid), kart->birim1)) {
            return red;
        }
    }
    if (evrakverisi::stokBirimiVar(kod, birim)) {
        return std::nullopt;
    }
    return QStringLiteral("Lütfen Stok Tanımınızı ve Birim Seçiminizi Kontrol Ediniz.");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Adding a line

void EvrakPenceresi::VERIEKLE() {
    KydYzdr->setText(QStringLiteral("1"));
    if (pencereYetkisi(this) == YetkiOkuma && !politika_->okuyanKalemGirer()) {
        return;
    }
    const QString tur = Cmbİslm->currentText();
    if (tur.isEmpty()) {
        mesajGoster(QStringLiteral("Lütfen İşlem Türünü Seçiniz."));
        return;
    }
    if (CmbStk->currentText().isEmpty() || TxtStkKd->text().isEmpty() || TxtSid->text().isEmpty()) {
        mesajGoster(QStringLiteral("Lütfen Stok Seçimini Yapınız"));
        return;
    }
    if (TxtMktr1->text() == QLatin1String("0")) {
        mesajGoster(QStringLiteral("Lütfen Miktarı Giriniz."));
        return;
    }
    const QString sifir = Ondalik().bicimle(model_.maskeler.tutar);
    if (Cmbİsk->currentText().isEmpty()) {
        metniGoster(Cmbİsk, sifir);
    }
    if (CmbBrmFyt->currentText().isEmpty()) {
        metniGoster(CmbBrmFyt, sifir);
    }
    for (QLineEdit* k : {Txtİsk, TxtTtr}) {
        if (k->text().isEmpty()) {
            k->setText(sifir);
        }
    }
    Cmbİslm->setEnabled(false);
    if (TxtMktr1->text().isEmpty()) {
        mesajGoster(QStringLiteral("Lütfen Stok Seçiminizi Kontrol Ediniz"));
        return;
    }
    try {
        if (const std::optional<QString> red =
                birimReddi(TxtStkKd->text().trimmed(), CmbBrm->currentText())) {
            mesajGoster(*red);
            return;
        }
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
        // A second-unit quantity that moves nothing is told at "Ekle", where it can still be
        // mended, in the words the save would refuse it with.
        if (const std::optional<QString> red =
                kart ? ikinciBirimMiktarReddi(*kart, CmbBrm->currentText(), TxtMktr1->text())
                     : std::nullopt) {
            mesajGoster(*red);
            return;
        }
        const bool cikis = politika_->cikisTuru(tur);
        if (politika_->stokSorar(tur) && kart && kart->anaHesap != 0) {
            const std::optional<Ondalik> eldeki = evrakverisi::eldekiMiktar(TxtSid->text());
            if ((!eldeki || *eldeki <= Ondalik()) &&
                !evrakKancalari().soruSor(QStringLiteral("Ürün Stoklarda Yok Devam Edilsin mi?"))) {
                return;
            }
        }
        const QString lot = TxtLot->text().trimmed();
        const bool lotlu = !lot.isEmpty() && lot != QLatin1String("0");
        // Goods leaving a lot take the lot's cost; a line coming in keeps taking the method's
        // whatever lot its save gave it (a sales return taken back).
        const bool maliyetli = !(lotlu && cikis) && politika_->birimMaliyetAlir(tur);
        MaliyetYontemi yontem = MaliyetYontemi::Yok;
        if (maliyetli) {
            yontem = evrakverisi::maliyetYontemi();
            if (yontem == MaliyetYontemi::Tanimsiz) {
                HATAGOSTER(QStringLiteral("3021"));
                return;
            }
        }

        const std::optional<Ondalik> miktar = oku(TxtMktr1->text().trimmed());
        const std::optional<Ondalik> fiyat = oku(CmbBrmFyt->currentText().trimmed());
        // The model takes the discount mode the window shows before the line goes in.
        secenekleriAl();
        const std::optional<Ondalik> oran = satirIskontoOrani();
        const std::optional<Ondalik> iskonto = oku(Txtİsk->text().trimmed());
        const std::optional<Ondalik> tutar = oku(TxtTtr->text().trimmed());
        if (!miktar || !fiyat || !oran || !iskonto || !tutar) {
            HATAGOSTER(QStringLiteral("13"));
            return;
        }
        const int basamak = maskeBasamagi(model_.maskeler.tutar);
        EvrakKalemi k;
        k.sid = TxtSid->text();
        k.stokKodu = TxtStkKd->text().trimmed();
        k.stokAdi = CmbStk->currentText().trimmed();
        k.miktar = *miktar;
        k.birim = CmbBrm->currentText().trimmed();
        const Ondalik usdKuru = oku(TxtDvzKur->text()).value_or(Ondalik());
        const Ondalik euroKuru = oku(TxtDvz2Kur->text()).value_or(Ondalik());
        const std::optional<int> duzenlenen = model_.duzenlenen();
        if (duzenlenen && !OpİskBrm->isChecked() && geriAlinanFiyat(fiyat)) {
            // Taken back unchanged: the line keeps the price it was priced with.
            const EvrakKalemi& e = model_.kalem(*duzenlenen);
            k.birimFiyat = e.birimFiyat;
            k.girilenFiyat = e.girilenFiyat;
            k.fiyatParasi = e.fiyatParasi;
        } else {
            k.birimFiyat = kalemBirimFiyati(*fiyat, *oran, CmbPr->currentText(), usdKuru, euroKuru,
                                            OpİskBrm->isChecked(), model_.maskeler);
            if (k.birimFiyat) {
                k.girilenFiyat = kalemYtlFiyati(*fiyat, *oran, CmbPr->currentText(), usdKuru,
                                                euroKuru, OpİskBrm->isChecked());
            }
            k.fiyatParasi = CmbPr->currentText();
        }
        k.kdvOrani = oku(TxtKdv->text().trimmed());
        k.iskontoOrani = *oran;
        k.iskonto = iskonto->yuvarla(basamak);
        k.tutar = tutar->yuvarla(basamak);
        k.lotNo = lot;
        k.depo = CmbDp->currentText().trimmed().isEmpty() ? VarsayilanDepo
                                                          : CmbDp->currentText().trimmed();
        k.plasiyer = CmbPlsyr->currentText();
        k.plasiyerHesabi = secilenPlasiyer();

        // The line's cost: goods leaving a lot at the lot's incoming cost, a line without lot
        // by the costing method (never one before: "no method ticked" takes first in, first
        // out); quantities in the first unit on both sides, as the save moves them. None for
        // a line that takes no cost. `kendi`: the saved record the line replaces.
        const auto maliyet = [&](const Ondalik& m, const QString& kendi) -> std::optional<Ondalik> {
            if (lotlu && cikis) {
                return lotSatirMaliyeti(lot, m);
            }
            if (maliyetli) {
                return satirMaliyeti(yontem == MaliyetYontemi::SGIC ? MaliyetYontemi::SGIC
                                                                    : MaliyetYontemi::IGIC,
                                     m, kendi)
                    .yuvarla(basamak);
            }
            return std::nullopt;
        };
        k.alisFiyati = maliyet(*miktar, duzenlenen ? model_.kalem(*duzenlenen).kayitNo : QString());
        if (duzenlenen) {
            // A purchase line of a lot keeps the cost it had.
            model_.kalemDegistir(*duzenlenen, k, !lotlu || k.alisFiyati.has_value());
        } else if (const int ayni = birlesecekKalem(k); ayni >= 0) {
            // The same stock at the same unit, price and lot adds to its line, whose goods
            // change: it is costed afresh as a whole, its own saved record left out.
            const EvrakKalemi& e = model_.kalem(ayni);
            k.miktar += e.miktar;
            k.tutar += e.tutar;
            if (std::optional<Ondalik> butun = maliyet(k.miktar, e.kayitNo)) {
                k.alisFiyati = butun;
            } else if (e.alisFiyati || k.alisFiyati) {
                k.alisFiyati = e.alisFiyati.value_or(Ondalik()) + k.alisFiyati.value_or(Ondalik());
            }
            model_.kalemDegistir(ayni, k, true);
        } else {
            model_.kalemEkle(k);
            GRID2->setRowCount(GRID2->rowCount() + 1);
        }
        izgarayiYaz();

        girisSatiriniTemizle();
        TxtBrcd->clear();
        if (!duzenlenen) {
            odakla(TxtStkKd);
        }
        HESAPLA();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::girisSatiriniTemizle() {
    for (QLineEdit* kutu : {TxtStkKd, TxtMktr1, Txtİsk, TxtTtr, TxtSid, TxtKdv, TxtLot}) {
        kutu->clear();
    }
    // An empty entry edits no line: "Ekle" then adds one.
    model_.duzenlemeyeAl(std::nullopt);
    duzenlemeyiYaz();
    metniGoster(CmbStk, QString());
    metniGoster(CmbBrmFyt, QString());
    metniGoster(Cmbİsk, QStringLiteral("0"));
    metniGoster(CmbDp, VarsayilanDepo);
}

int EvrakPenceresi::birlesecekKalem(const EvrakKalemi& k) const {
    if (!politika_->kalemleriBirlestirir()) {
        return -1;
    }
    for (int i = 0; i < model_.kalemSayisi(); ++i) {
        const EvrakKalemi& e = model_.kalem(i);
        if (e.sid.trimmed() == k.sid.trimmed() && e.birim == k.birim &&
            e.birimFiyat == k.birimFiyat && e.lotNo.trimmed() == k.lotNo.trimmed() &&
            e.kdvOrani == k.kdvOrani) {
            return i;
        }
    }
    return -1;
}

bool EvrakPenceresi::kalemiCikar(int satir) {
    // A saved line's postings are voided by the next save, with its cost posting, so closing
    // without saving keeps the document as it was stored.
    model_.kalemSil(satir);
    return true;
}

void EvrakPenceresi::KALEMSIL() {
    KydYzdr->setText(QStringLiteral("1"));
    if (pencereYetkisi(this) == YetkiOkuma && !politika_->okuyanKalemGirer()) {
        return;
    }
    const int satir = GRID1->currentRow();
    // The empty entry row is no line: there is nothing to delete, and it stays for the next.
    if (satir < 0 || satir >= model_.kalemSayisi()) {
        return;
    }
    if (!evrakKancalari().soruSor(politika_->kalemSilmeSorusu())) {
        return;
    }
    if (!kalemiCikar(satir)) {
        return;
    }
    izgarayiYaz();
    // The removed line, taken into the entry by the click that chose it, would come back with
    // the next "Ekle", and its card, unit, price currency and quantity would stand for the card
    // typed next: the entry starts afresh.
    girisSatiriniTemizle();
    mesajGoster(QStringLiteral("Silme İşlemi Tamamlandı."));
    if (std::exchange(kalemPlaniYuklenecek_, false)) {
        taksitPlaniniYukle();
    }
    if (model_.kalemSayisi() == 0) {
        Cmbİslm->setEnabled(true);
    }
    HESAPLA();
}

}  // namespace onm
