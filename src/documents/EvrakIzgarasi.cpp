// The line grid and the commission grid: layout, rows, taking a line back into the entry, notes.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

#include "core/HataRaporu.h"
#include "core/SayiBicimleri.h"
#include "documents/EvrakPenceresi.h"
#include "documents/EvrakPenceresiIc.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Twip.h"

namespace onm {
namespace {

struct SutunTanimi {
    const char* baslik;
    int genislik;
    Qt::Alignment hiza;
};

constexpr Qt::Alignment Orta = Qt::AlignCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

const SutunTanimi kalemSutunlari[KalemSutunSayisi] = {
    {"SID", 0, Orta},          {"Stk.Kd.", 855, Orta},  {"Stok Adı", 3650, Sol},
    {"Miktar", 1000, Orta},    {"Birim", 1000, Orta},   {"Birim Fiyat", 1200, Sag},
    {"KDV %", 1000, Orta},     {"İsk.%", 1000, Orta},   {"İskonto", 1000, Sag},
    {"Tutar", 1200, Sag},      {"LotNo", 0, Orta},      {"AlışFyt", 0, Orta},
    {"KytNo", 0, Orta},        {"Depo", 1200, Sol},     {"Plasiyer", 0, Sol},
    {"Alış Kayıt No", 0, Sol}, {"Açıklama", 2000, Sol},
};

const SutunTanimi komisyonSutunlari[5] = {
    {"GrupKd", 0, Orta}, {"Stok Adı", 3500, Sol}, {"Grup Adı", 2000, Sol},
    {"Oran", 800, Orta}, {"Tutar", 1200, Sag},
};

void izgaraDuzenle(QTableWidget* izgara, const SutunTanimi* sutunlar, int sayi) {
    izgara->setColumnCount(sayi);
    for (int i = 0; i < sayi; ++i) {
        auto* baslik = new QTableWidgetItem(QString::fromUtf8(sutunlar[i].baslik));
        baslik->setTextAlignment(i == 2 && sayi == KalemSutunSayisi ? Sol : Orta);
        izgara->setHorizontalHeaderItem(i, baslik);
        const int en = sutunlar[i].genislik;
        izgara->setColumnHidden(i, en == 0);
        if (en > 0) {
            izgara->setColumnWidth(i, twipPiksel(static_cast<float>(en)));
        }
    }
}

}  // namespace

using namespace evrakpenceresi;

// ---------------------------------------------------------------------------------------------
// The grid

void EvrakPenceresi::GRD1DZN() {
    izgaraDuzenle(GRID1, kalemSutunlari, KalemSutunSayisi);
    for (int i = 0; i < KalemSutunSayisi; ++i) {
        const int en = politika_->kalemSutunGenisligi(i, kalemSutunlari[i].genislik);
        GRID1->setColumnHidden(i, en == 0);
        if (en > 0) {
            GRID1->setColumnWidth(i, twipPiksel(static_cast<float>(en)));
        }
    }
}

void EvrakPenceresi::GRD2DZN() {
    izgaraDuzenle(GRID2, komisyonSutunlari, 5);
}

void EvrakPenceresi::izgarayiYaz() {
    GRID1->setRowCount(model_.kalemSayisi() + 1);
    for (int i = 0; i <= model_.kalemSayisi(); ++i) {
        satirYaz(i);
    }
}

void EvrakPenceresi::satirYaz(int satir) {
    QStringList h;
    if (satir < model_.kalemSayisi()) {
        const EvrakKalemi& k = model_.kalem(satir);
        const QString& tutar = model_.maskeler.tutar;
        // A price kept to more decimals than the YTL mask (a USD line) shows them all.
        const int fiyatBasamagi = std::max(maskeBasamagi(model_.maskeler.fiyat),
                                           k.birimFiyat ? k.birimFiyat->basamak() : 0);
        h = {k.sid,
             k.stokKodu,
             k.stokAdi,
             k.miktar.duzMetin(),
             k.birim,
             k.birimFiyat ? k.birimFiyat->bicimle(maskeYap(fiyatBasamagi)) : QString(),
             k.kdvOrani ? k.kdvOrani->duzMetin() : QString(),
             k.iskontoOrani.duzMetin(),
             k.iskonto.bicimle(tutar),
             k.tutar.bicimle(tutar),
             k.lotNo,
             k.alisFiyati ? k.alisFiyati->bicimle(tutar) : QString(),
             k.kayitNo,
             k.depo,
             k.plasiyer,
             k.maliyetKayitNo,
             k.aciklama};
    } else {
        for (int i = 0; i < KalemSutunSayisi; ++i) {
            h << QString();
        }
        h[KalemAciklama] = model_.bekleyenAciklama;
    }
    for (int sutun = 0; sutun < KalemSutunSayisi; ++sutun) {
        auto* oge = new QTableWidgetItem(h.value(sutun));
        oge->setTextAlignment(kalemSutunlari[sutun].hiza);
        GRID1->setItem(satir, sutun, oge);
    }
}

void EvrakPenceresi::duzenlemeyiYaz() {
    const std::optional<int> d = model_.duzenlenen();
    TxtRow->setText(d ? QString::number(*d + 1) : QString());
}

void EvrakPenceresi::satiriGeriAl(int satir) {
    try {
        const bool dolu = satir < model_.kalemSayisi();
        const EvrakKalemi k = dolu ? model_.kalem(satir) : EvrakKalemi{};
        if (dolu) {
            if (const auto kart = evrakverisi::stokSidIle(k.sid)) {
                listeyiBosalt(CmbBrm);
                CmbBrm->addItem(kart->birim1);
                if (!kart->birim2.isEmpty()) {
                    CmbBrm->addItem(kart->birim2);
                }
            }
        }
        const QString para = CmbPrBrm->currentText();
        // The entry takes the line back in YTL at the price its amount was worked from (a USD
        // price times its rate, unrounded), so adding it again keeps its amount.
        const std::optional<Ondalik>& fiyat = k.tutarFiyati();
        const QString tutarMaskesi =
            model_.maskeler.tutarMaskesi(para).value_or(model_.maskeler.tutar);
        TxtSid->setText(k.sid);
        TxtStkKd->setText(k.stokKodu);
        metniGoster(CmbStk, k.stokAdi);
        TxtMktr1->setText(dolu ? k.miktar.duzMetin() : QString());
        // The line's own quantity, edited where the caret goes, even where the box read the
        // same figure as a suggestion just before.
        miktarOnerisi_ = false;
        // The line's unit as the list's chosen item, not only as the box's text: leaving a box
        // whose text names another item is taken for that unit chosen anew, which lists its
        // prices afresh and empties the price the line comes back with.
        metniGoster(CmbBrm, k.birim);
        metniGoster(CmbBrmFyt, fiyat ? fiyat->bicimle(geriAlinanFiyatMaskesi(*fiyat)) : QString());
        CmbPr->setCurrentIndex(CmbPr->findText(ParaYtl));
        TxtKdv->setText(k.kdvOrani ? k.kdvOrani->duzMetin() : QString());
        metniGoster(Cmbİsk, dolu ? k.iskontoOrani.duzMetin() : QString());
        Txtİsk->setText(dolu ? k.iskonto.bicimle(model_.maskeler.tutar) : QString());
        TxtTtr->setText(dolu ? k.tutar.bicimle(tutarMaskesi) : QString());
        TxtLot->setText(k.lotNo);
        // No barcode of the card entered before stays beside the line: Enter there would put
        // that card over it.
        TxtBrcd->clear();
        barkodYazildi_ = false;
        model_.duzenlemeyeAl(dolu ? std::optional<int>(satir) : std::nullopt);
        duzenlemeyiYaz();
        CmbStk->lineEdit()->setCursorPosition(1);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

bool EvrakPenceresi::geriAlinanFiyat(const std::optional<Ondalik>& fiyat) const {
    const std::optional<int> d = model_.duzenlenen();
    return fiyat && d && CmbPr->currentText() == ParaYtl && model_.kalem(*d).tutarFiyati() == fiyat;
}

QString EvrakPenceresi::geriAlinanFiyatMaskesi(const Ondalik& fiyat) const {
    return maskeYap(std::max(maskeBasamagi(model_.maskeler.fiyat), fiyat.basamak()));
}

void EvrakPenceresi::aciklamaAc(const QPoint& nokta) {
    const int satir = std::max(GRID1->currentRow(), 0);
    TxtStAck->blockSignals(true);
    TxtStAck->setText(GRID1->item(satir, KalemAciklama) != nullptr
                          ? GRID1->item(satir, KalemAciklama)->text().trimmed()
                          : QString());
    TxtStAck->blockSignals(false);
    const QPoint yer = GRID1->mapTo(Frames1, QPoint(nokta.x(), 0));
    BtnPop->move(yer.x(), GRID1->y() + GRID1->rowViewportPosition(satir) +
                              GRID1->horizontalHeader()->height());
    BtnPop->show();
    BtnPop->raise();
    TxtStAck->setFocus(Qt::OtherFocusReason);
}

void EvrakPenceresi::aciklamaDegisti(const QString& metin) {
    const int satir = std::max(GRID1->currentRow(), 0);
    model_.aciklamaYaz(satir, metin.trimmed());
    satirYaz(satir);
}

}  // namespace onm
