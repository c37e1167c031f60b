/*
 * Drives importing a workbook into the stock, current-account or other-account tables from one
 * window. Choosing a kind sets the column count and headings, loading a workbook copies its rows
 * into the grid as text, and saving reads them back and passes them to disVeriKaydet. The grid is
 * the only store between loading and saving, so whatever clears or reshapes it changes what is
 * saved. The kind is read again from CmbHsp at each step, while secilenTur_ records which kind the
 * rows belong to. Loading and saving share one progress bar.
 */
#include "transfer/disveri/DISVERIAL.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include "admin/PencereParcalari.h"
#include "admin/YonetimKancalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/VistaProgresbar.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// Window sizes and control positions here are in twips, 1440 to the inch. At 96 dpi a pixel is 15
// twips, so 11295 by 6735 is 753 by 449 pixels.
constexpr float Genislik = 11295;
constexpr float Yukseklik = 6735;
// Serves as the object name, which Load passes to FORMBOYUTLA, and as the key kaydet gives
// YETKIKONTROL, so changing it affects both.
const QString Anahtar = QStringLiteral("DISVERIAL");
const QString YetkiYokYazma = QStringLiteral("İşlem için Yetkiniz Yok");
// The error list shows this many lines and counts the rest.
constexpr int GosterilenHata = 25;

// With 30 faults the text holds the first 25 lines and then "... ve 5 hata daha"; with 25 or fewer
// there is no closing line.
QString hataListesi(const QStringList& hatalar) {
    QString metin = QStringLiteral("Kayıt Yapılmadı. Hatalı Satırlar:\n");
    metin += hatalar.mid(0, GosterilenHata).join(QLatin1Char('\n'));
    if (hatalar.size() > GosterilenHata) {
        metin += QStringLiteral("\n... ve %1 hata daha").arg(hatalar.size() - GosterilenHata);
    }
    return metin;
}

}  // namespace

DISVERIAL::DISVERIAL() {
    setObjectName(Anahtar);
    setWindowTitle(DisVeriMesaji::Baslik);
    // Qt deletes the window once its close is accepted, so it must be created with new and no
    // pointer to it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, Genislik);
    twipYaz(this, Kenar::Yukseklik, Yukseklik);

    Frames1 = cerceve(this, "Frames1", DisVeriMesaji::Baslik, 0, 0, Genislik, Yukseklik);
    KAYDET = dugme(Frames1, "KAYDET", QStringLiteral("Kaydet"), 240, 480, 2055, 495);
    CIK = dugme(Frames1, "CIK", QStringLiteral("Çıkış"), 2400, 480, 2055, 495);
    BtnHelp = dugme(Frames1, "BtnHelp", QStringLiteral("Yardım"), 4560, 480, 2055, 495);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), 10800, 90, 375, 255);
    etiket(Frames1, QStringLiteral("Alınacak Veri"), 240, 1200, 1500);
    CmbHsp = tamamlayanListe(Frames1, "CmbHsp", 1800, 1080, 2655);
    CmbHsp->addItems({StokTanimlari, HesaplarTuru, DigerHesaplarTuru});
    metniGoster(CmbHsp, QString());
    etiket(Frames1, QStringLiteral("Kolon Sayısı"), 4560, 1200, 1300);
    CmbKln = denetim<QComboBox>(Frames1, "CmbKln", 5880, 1080, 735, 315);
    // Must come before the event filters are installed below, because lineEdit() is null on a box
    // that is not editable.
    CmbKln->setEditable(true);
    BtnAra = dugme(Frames1, "BtnAra", QString(), 6720, 1080, 495, 375);
    BtnAra->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    BtnAra->setToolTip(QStringLiteral("Çalışma Kitabı Seç"));
    GRID1 = denetim<QTableWidget>(Frames1, "GRID1", 240, 1560, 10815, 3495);
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->verticalHeader()->hide();
    GRID1->setRowCount(1);
    GRID1->setColumnCount(2);
    MESGUL = cerceve(Frames1, "MESGUL", QString(), 240, 5400, 3735, 225);
    Bar = new VistaProgresbar(MESGUL);
    Bar->setObjectName(QStringLiteral("Bar"));
    twipYerlestir(Bar, 0, 0, 3735, 225);
    Bar->setTextVisible(false);
    LblKyt = etiket(Frames1, QString(), 240, 6120, 3735);
    LblKyt->setObjectName(QStringLiteral("LblKyt"));

    CmbHsp->installEventFilter(this);
    CmbHsp->lineEdit()->installEventFilter(this);
    CmbKln->installEventFilter(this);
    CmbKln->lineEdit()->installEventFilter(this);
    // A kind picked from the list counts at once, not only when the box is left.
    connect(CmbHsp, &QComboBox::activated, this, [this] { turSecildi(); });
    connect(KAYDET, &StyleButon::clicked, this, &DISVERIAL::KAYDET_Click);
    connect(BtnAra, &StyleButon::clicked, this, &DISVERIAL::BtnAra_Click);
    connect(CIK, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
}

bool DISVERIAL::Load() {
    TEKERLEKBAGLA(this);
    // A theme number that does not parse gives style 0, as toInt returns 0 on failure.
    Frames1->setStil(oturum().TemaNo.trimmed().toInt());
    FORMBOYUTLA(objectName(), this);
    etkinlesinceCalistir(this, [this] { TEKERLEKBAGLA(this); });
    return true;
}

void DISVERIAL::yetkiUygula(int yetki) {
    // Kept as well as disabling the button, because the invokable savers can be called without it;
    // kaydet tests the flag itself.
    yazabilir_ = yetki != YetkiOkuma;
    KAYDET->setEnabled(yazabilir_);
}

void DISVERIAL::closeEvent(QCloseEvent* olay) {
    TEKERLEKBIRAK(this);
    QWidget::closeEvent(olay);
}

// Selects a box's whole text when it gains focus, so typing replaces it, and applies the kind when
// CmbHsp loses focus. Events are passed on to the base class, so the boxes still handle them.
bool DISVERIAL::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::FocusIn) {
        // After the box's own focus handling, which would place the caret.
        if (auto* kutu = qobject_cast<QComboBox*>(nesne); kutu && kutu->lineEdit()) {
            QTimer::singleShot(0, kutu->lineEdit(), &QLineEdit::selectAll);
        } else if (auto* satir = qobject_cast<QLineEdit*>(nesne)) {
            QTimer::singleShot(0, satir, &QLineEdit::selectAll);
        }
    }
    if (nesne == CmbHsp && olay->type() == QEvent::FocusOut) {
        turSecildi();
    }
    return QWidget::eventFilter(nesne, olay);
}

// Text that matches no kind leaves the grid and the remembered kind as they were. Leaving the box
// with the same kind keeps the loaded rows, but still resets CmbKln to that kind's standard count,
// replacing a count typed by hand.
void DISVERIAL::turSecildi() {
    const VeriTuru tur = veriTuru(CmbHsp->currentText());
    if (tur == VeriTuru::Yok) {
        return;
    }
    // A sheet loaded for one kind is never saved as another.
    if (tur != secilenTur_) {
        GRID1->clearContents();
        GRID1->setRowCount(1);
        secilenTur_ = tur;
    }
    metniGoster(CmbKln, QString::number(kolonSayisi(tur)));
    duzenle(tur);
}

// Returns 0 for anything but a whole number from 1 to 256: "29" gives 29, while "abc", "0" and
// "257" give 0. sayfaYukle refuses to load on 0, and duzenle falls back to the kind's own columns.
int DISVERIAL::kolonlar() const {
    bool sayi = false;
    const int n = CmbKln->currentText().trimmed().toInt(&sayi);
    return sayi && n > 0 && n <= 256 ? n : 0;
}

void DISVERIAL::duzenle(VeriTuru tur) {
    const QVector<GridSutunu> sutunlar = gridSutunlari(tur);
    // The typed count can widen the grid but not hide a column of the kind. Stock has 28 defined
    // columns, so a count of 29 adds one with an empty heading, and a count of 10 still shows 28.
    const int n = std::max(kolonlar(), static_cast<int>(sutunlar.size()));
    GRID1->setColumnCount(n);
    for (int c = 0; c < n; ++c) {
        const GridSutunu s = sutunlar.value(c);
        auto* baslik = new QTableWidgetItem(s.baslik);
        baslik->setTextAlignment(c < sutunlar.size() ? s.basliktaki : Qt::AlignCenter);
        // The table takes ownership of the heading item and deletes the one it replaces, so
        // repeated layouts do not pile up items.
        GRID1->setHorizontalHeaderItem(c, baslik);
        if (c < sutunlar.size()) {
            GRID1->setColumnWidth(c, twipPiksel(s.genislik, Qt::Horizontal));
        }
        for (int r = 0; r < GRID1->rowCount(); ++r) {
            if (QTableWidgetItem* h = GRID1->item(r, c); h && c < sutunlar.size()) {
                h->setTextAlignment(s.hucre);
            }
        }
    }
}

void DISVERIAL::STDZN() {
    duzenle(VeriTuru::Stok);
}

void DISVERIAL::HSPDZN() {
    duzenle(VeriTuru::Hesap);
}

void DISVERIAL::DGRDZN() {
    duzenle(VeriTuru::Diger);
}

void DISVERIAL::ilerle(int yapilan, int toplam) {
    // The maximum is kept at 1 or more and the value is capped to it, so a total of 0 still gives
    // a valid range.
    Bar->setMaximum(std::max(toplam, 1));
    Bar->setDeger(std::min(yapilan, std::max(toplam, 1)));
    // Lets the bar repaint during a long run while clicks and keys stay queued, so a second load
    // or save cannot be started from inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DISVERIAL::BtnAra_Click() {
    const VeriTuru tur = veriTuru(CmbHsp->currentText());
    if (CmbKln->currentText().trimmed().isEmpty() || CmbHsp->currentText().trimmed().isEmpty()) {
        mesajGoster(DisVeriMesaji::TurSeciniz);
        return;
    }
    const QString dosya =
        yonetimKancalari().dosyaSec(QString(), QStringLiteral("Excel Tabloları (*.xlsx)"));
    // An empty path means no file was chosen, and the rows already in the grid stay.
    if (!dosya.isEmpty()) {
        sayfaYukle(dosya);
    }
    if (tur == VeriTuru::Stok) {
        STDZN();
    }
}

void DISVERIAL::sayfaYukle(const QString& dosya) {
    const int kolon = kolonlar();
    // Checked before the grid is cleared, so an unusable count does not cost the user the rows
    // already loaded.
    if (kolon == 0) {
        mesajGoster(DisVeriMesaji::TurSeciniz);
        return;
    }
    // An earlier sheet's rows never stay to be saved again.
    GRID1->clearContents();
    GRID1->setRowCount(1);
    GRID1->setColumnCount(kolon);
    Bar->setDeger(0);
    const SayfaOkumasi okuma =
        sayfaOku(dosya, kolon, [this](int yapilan, int toplam) { ilerle(yapilan, toplam); });
    // The grid was emptied before reading, so a failed read leaves no rows to save.
    if (!okuma.okundu) {
        mesajGoster(okuma.hata);
        return;
    }
    if (okuma.satirlar.isEmpty()) {
        mesajGoster(DisVeriMesaji::IdBos);
    }
    const QVector<GridSutunu> sutunlar = gridSutunlari(veriTuru(CmbHsp->currentText()));
    // One row more than the data: 3 sheet rows give 4 grid rows, and the blank last one marks the
    // end for gridSatirlari.
    GRID1->setRowCount(static_cast<int>(okuma.satirlar.size()) + 1);
    for (int r = 0; r < okuma.satirlar.size(); ++r) {
        for (int c = 0; c < kolon; ++c) {
            auto* oge = new QTableWidgetItem(okuma.satirlar[r].value(c));
            oge->setTextAlignment(c < sutunlar.size() ? sutunlar[c].hucre
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
            GRID1->setItem(r, c, oge);
        }
    }
    // Runs last because the grid may have been narrowed to the typed count; this restores the
    // kind's columns and sets headings and widths.
    duzenle(veriTuru(CmbHsp->currentText()));
}

QVector<QStringList> DISVERIAL::gridSatirlari() const {
    QVector<QStringList> satirlar;
    for (int r = 0; r < GRID1->rowCount(); ++r) {
        // Stopping here, not skipping, keeps positions aligned with the workbook: the engine
        // reports the first grid row as "Satır 2", the sheet row it came from.
        if (hucre(GRID1, r, 0).isEmpty()) {
            break;
        }
        QStringList satir;
        for (int c = 0; c < GRID1->columnCount(); ++c) {
            satir << hucre(GRID1, r, c);
        }
        satirlar.append(satir);
    }
    return satirlar;
}

void DISVERIAL::kaydet(VeriTuru tur) {
    // The right is looked up again at each save and must be full; a lookup without a result counts
    // as no right.
    if (!yazabilir_ || YETKIKONTROL(Anahtar).value_or(YetkiYok) != YetkiTam) {
        mesajGoster(YetkiYokYazma);
        return;
    }
    const QVector<QStringList> satirlar = gridSatirlari();
    if (satirlar.isEmpty()) {
        mesajGoster(DisVeriMesaji::IdBos);
        return;
    }
    Bar->setDeger(0);
    try {
        const KartDegisikligi degisiklik = degisecekKartlar(tur, satirlar);
        // Asked before disVeriKaydet locks any cards, so a question left open holds up no other
        // user. Refusing ends the save with nothing written.
        if (degisiklik.sayi > 0 &&
            !yonetimKancalari().soruSor(degisiklikSorusu(degisiklik), DisVeriMesaji::Baslik)) {
            return;
        }
        // Progress runs over twice the row count, first checking and then writing: for 50 rows, 1
        // to 50 are checks and 51 to 100 are writes.
        const DisVeriSonucu sonuc = disVeriKaydet(
            tur, satirlar, [this](int yapilan, int toplam) { ilerle(yapilan, toplam); });
        // The engine writes only when no row has a fault, so a single fault means none of the
        // sheet was saved.
        if (!sonuc.hatalar.isEmpty()) {
            mesajGoster(hataListesi(sonuc.hatalar));
            return;
        }
        Bar->setDeger(Bar->maximum());
        mesajGoster(tamamlandiMesaji(sonuc.satir));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void DISVERIAL::STKYT() {
    kaydet(VeriTuru::Stok);
}

void DISVERIAL::HSPKYT() {
    kaydet(VeriTuru::Hesap);
}

void DISVERIAL::DGRKYT() {
    kaydet(VeriTuru::Diger);
}

void DISVERIAL::KAYDET_Click() {
    switch (veriTuru(CmbHsp->currentText())) {
        case VeriTuru::Stok:
            STKYT();
            break;
        case VeriTuru::Hesap:
            HSPKYT();
            break;
        case VeriTuru::Diger:
            DGRKYT();
            break;
        // Blank or unmatched text in the kind box makes the click do nothing.
        case VeriTuru::Yok:
            break;
    }
}

}  // namespace onm
