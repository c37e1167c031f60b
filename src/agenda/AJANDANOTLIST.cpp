/*
 * Lists the agenda entries that start on one day and opens the one that is double-clicked. The day
 * lives in the date box TxtTrh, which gunListesiniAc fills before it calls FILTRELE. FILTRELE
 * reads that text back, loads satirlar_ and draws one grid row per entry in the same order, so a
 * grid row number is also an index into satirlar_. Load only checks the period and lays out the
 * columns, because the day is not yet known at that point.
 */
#include "agenda/AJANDANOTLIST.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "agenda/AjandaPencereleri.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {

AJANDANOTLIST::AJANDANOTLIST() {
    setObjectName(QStringLiteral("AJANDANOTLIST"));
    setWindowTitle(QStringLiteral("Ajanda Not"));
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 9735);
    twipYaz(this, Kenar::Yukseklik, 6750);
    Frames1 = cerceve(this, "Frames1", QStringLiteral("İş / Randevu Bilgisi"), 0, 0, 9735, 6750);
    surukleResmi(Frames1, this, "Image1", 0, 0, 9735, 6750);
    Label1 = etiket(Frames1, QStringLiteral("Tarih"), 240, 440, 700);
    Label1->setObjectName(QStringLiteral("Label1"));
    TxtTrh = kutu(Frames1, "TxtTrh", 960, 400, 1400);
    // Disabled for the user; the text comes from gunListesiniAc and is the only input of FILTRELE.
    TxtTrh->setEnabled(false);
    YENI = dugme(Frames1, "YENI", QStringLiteral("Yeni"), 2600, 370);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 9300, 60, 375, 255);
    GRID1 = listeIzgarasi(Frames1, "GRID1", 240, 900, 9255, 5600);

    connect(YENI, &StyleButon::clicked, this, [] { girdiPenceresiniAc(); });
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(GRID1, &QTableWidget::cellDoubleClicked, this,
            [this](int satir, int) { satiriAc(satir); });
    // The callback reads the day again, so entries changed in another window show up here when it
    // runs.
    etkinlesinceCalistir(this, [this] {
        tekerlek().TekerlekFormu = this;
        TEKERLEKBAGLA(this);
        FILTRELE();
    });
}

AJANDANOTLIST::~AJANDANOTLIST() {
    TEKERLEKBIRAK(this);
}

bool AJANDANOTLIST::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FORMBOYUTLA(QStringLiteral("AJANDANOTLIST"), this);
    GRID1->setRowCount(2);
    GRD1DZN();
    return true;
}

void AJANDANOTLIST::GRD1DZN() {
    struct Sutun {
        const char* baslik;
        float genislik;
    };
    // Width 0 marks a column that is kept but hidden, here the ID. The order must match the texts
    // built in FILTRELE.
    const Sutun sutunlar[] = {
        {"ID", 0}, {"Tarih", 2100}, {"Saat", 1500}, {"Başlık", 2000}, {"Açıklama", 3500}};
    GRID1->setColumnCount(5);
    QStringList basliklar;
    for (const Sutun& s : sutunlar) {
        basliklar << QString::fromUtf8(s.baslik);
    }
    GRID1->setHorizontalHeaderLabels(basliklar);
    for (int c = 0; c < 5; ++c) {
        GRID1->setColumnWidth(c, twipPiksel(sutunlar[c].genislik));
        GRID1->setColumnHidden(c, sutunlar[c].genislik == 0);
    }
}

// An empty or unreadable date gives an empty list. The rows are dropped before the query, so after
// a failed read the old grid text stays on show but a double click on it opens nothing.
void AJANDANOTLIST::FILTRELE() {
    const std::optional<QDate> gun = tarihOku(TxtTrh->text().trimmed());
    satirlar_.clear();
    if (gun) {
        try {
            satirlar_ = gununGirdileri(ajandaSirketi(), *gun);
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
            return;
        }
    }
    GRID1->clearContents();
    // Never fewer than two rows: 0 or 1 entry gives 2 rows, 5 entries give 5. The surplus rows
    // have no entry behind them.
    GRID1->setRowCount(std::max<int>(2, static_cast<int>(satirlar_.size())));
    for (int r = 0; r < satirlar_.size(); ++r) {
        const AjandaSatiri& s = satirlar_[r];
        const QStringList h{QString::number(s.id),
                            tarihMetni(s.tarih) + QLatin1Char('-') + tarihMetni(s.bitTarih),
                            s.saat + QLatin1Char('-') + s.bitSaat, s.baslik, s.aciklama1};
        for (int c = 0; c < h.size(); ++c) {
            auto* oge = new QTableWidgetItem(h[c]);
            oge->setTextAlignment(c == 0 ? Qt::AlignHCenter | Qt::AlignTop
                                         : Qt::AlignLeft | Qt::AlignVCenter);
            GRID1->setItem(r, c, oge);
        }
    }
}

void AJANDANOTLIST::satiriAc(int satir) {
    // Guards the blank filler rows: with one entry, row 1 is on show but satirlar_ ends at index
    // 0.
    if (satir < 0 || satir >= satirlar_.size()) {
        return;
    }
    girdiPenceresiniAc(satirlar_[satir].id);
}

}  // namespace onm
