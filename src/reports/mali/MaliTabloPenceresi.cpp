#include "reports/mali/MaliTabloPenceresi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "cash/KasaParcalari.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "instalments/TaksitBaski.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "platform/widgets/VistaProgresbar.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QString Bekleyiniz = QStringLiteral("Lütfen Bekleyiniz...");

QTableWidgetItem* oge(const QString& metin, Qt::Alignment hiza, bool kalin) {
    auto* o = new QTableWidgetItem(metin);
    o->setTextAlignment(hiza);
    QFont f = o->font();
    f.setBold(kalin);
    o->setFont(f);
    return o;
}

constexpr Qt::Alignment Orta = Qt::AlignCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;
constexpr std::array<Qt::Alignment, 4> hizalar{Orta, Sol, Sag, Sag};

}  // namespace

MaliTabloPenceresi::MaliTabloPenceresi(const MaliPencereTanimi& tanim) : tanim_(tanim) {
    setObjectName(QString::fromLatin1(tanim.ad));
    setWindowTitle(tanim.baslik);
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, 11535);
    twipYaz(this, Kenar::Yukseklik, 6645);

    ciktiPaneliKur(
        this, {Frames2, CmbYzc, OpYzdr, OpExc, StyleButon3, StyleButon2, StyleButon1},
        {QStringLiteral("Yazdırma Seçenekleri"), 3360, 1680, PanelBoyu::Genis, "StyleButon3",
         "StyleButon2", "StyleButon1", tanim.yaziciAnahtari, YaziciKutusu::Yazilan},
        FRAMES1);

    // The placement table knows the main frame by this name.
    FRAMES1 = cerceve(this, "Frames1", tanim.baslik, 0, 0, 11535, 6615);
    FRAMES1->setAutoFillBackground(true);
    BtnYzdr = dugme(FRAMES1, "BtnYzdr", QStringLiteral("Yazdır"), 120, 480, 2055, 495);
    BtnYzdr->setStyleSheet(QStringLiteral("color: red;"));
    BtnHelp = dugme(FRAMES1, "BtnHelp", QStringLiteral("Yardım"), 2280, 480, 2055, 495);
    CIK = dugme(FRAMES1, "CIK", QStringLiteral("Çıkış"), 4440, 480, 2055, 495);
    xxx = dugme(FRAMES1, "xxx", QStringLiteral("X"), 11040, 90, 375, 255);
    etiket(FRAMES1, QStringLiteral("Baş. Tarihi"), tanim.basSol - 1560, 1200, 1400);
    DtBas = tarihKutusu(FRAMES1, "DtBas", tanim.basSol, 1080, 1575);
    etiket(FRAMES1, QStringLiteral("Bit. Tarihi"), tanim.bitSol - 1440, 1200, 1400);
    DtBit = tarihKutusu(FRAMES1, "DtBit", tanim.bitSol, 1080, 1695);
    BtnAra = dugme(FRAMES1, "BtnAra", QString(), tanim.araSol, 1080, 495, 375);
    BtnAra->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BtnAra->setToolTip(QStringLiteral("Ara"));
    GRID1 = listeIzgarasi(FRAMES1, "GRID1", 120, 1560, 10815, tanim.izgaraBoyu);
    MESGUL = cerceve(FRAMES1, "MESGUL", QString(), 120, 5640, 3735, 225);
    Bar = new VistaProgresbar(MESGUL);
    Bar->setObjectName(QStringLiteral("Bar"));
    twipYerlestir(Bar, 0, 0, 3735, 225);
    LblKyt = etiket(FRAMES1, QString(), 120, 6000, 3735);
    LblKyt->setObjectName(QStringLiteral("LblKyt"));
    LblYrs = etiket(FRAMES1, QString(), 4000, 5640, 7400, 615);
    LblYrs->setObjectName(QStringLiteral("LblYrs"));
    LblYrs->setWordWrap(true);
    LblYrs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblYrs->setStyleSheet(QStringLiteral("color: #c00000;"));

    connect(BtnAra, &StyleButon::pressed, this, [this] { LblKyt->setText(Bekleyiniz); });
    connect(BtnAra, &StyleButon::clicked, this, &MaliTabloPenceresi::FILTRELE);
    connect(BtnYzdr, &StyleButon::clicked, this, [this] { Frames2->raise(); });
    connect(StyleButon3, &StyleButon::clicked, this, &MaliTabloPenceresi::Gonder_Click);
    for (StyleButon* d : {CIK, xxx}) {
        connect(d, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    }
    etkinlesinceCalistir(this, [this] {
        tekerlek().TekerlekFormu = this;
        TEKERLEKBAGLA(this);
    });
    GRD1DZN();
}

MaliTabloPenceresi::~MaliTabloPenceresi() {
    TEKERLEKBIRAK(this);
}

bool MaliTabloPenceresi::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    temaUygula(FRAMES1, Frames2);
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    DtBas->setDate(QDate(yil, 1, 1));
    DtBit->setDate(QDate(yil, 12, 31));
    FORMBOYUTLA(QString::fromLatin1(tanim_.ad), this);
    // The placement moves the busy frame under the grid; the note of unplaced accounts follows
    // it on its right.
    const int bosluk = twipPiksel(240);
    LblYrs->setGeometry(MESGUL->geometry().right() + bosluk, MESGUL->y(),
                        FRAMES1->width() - MESGUL->geometry().right() - 2 * bosluk,
                        twipPiksel(615));
    try {
        yazicilariDoldur(CmbYzc, tanim_.yaziciAnahtari);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    GRD1DZN();
    return true;
}

void MaliTabloPenceresi::GRD1DZN() {
    GRID1->setColumnCount(4);
    GRID1->setHorizontalHeaderLabels({QStringLiteral("Ana Hsp.Kd."), QStringLiteral("Hesap Adı"),
                                      QStringLiteral("Cari Dönem"), QString()});
    const std::array<float, 4> enler{1500, tanim_.hesapAdiEni, 2000, 2000};
    for (int c = 0; c < 4; ++c) {
        GRID1->setColumnWidth(c, twipPiksel(enler[c]));
        if (QTableWidgetItem* baslik = GRID1->horizontalHeaderItem(c)) {
            baslik->setTextAlignment(c == 0 ? Orta : Sol);
        }
    }
}

void MaliTabloPenceresi::duzeniYaz(const std::vector<DuzenSatiri>& satirlar) {
    const int n = std::min<int>(GRID1->rowCount(), static_cast<int>(satirlar.size()));
    for (int r = 0; r < n; ++r) {
        GRID1->setItem(r, 0, oge(QString::fromUtf8(satirlar[r].kod), Orta, false));
        GRID1->setItem(r, 1, oge(QString::fromUtf8(satirlar[r].baslik), Sol, false));
    }
}

void MaliTabloPenceresi::satiriYaz(int satir, const MaliSatir& s) {
    const QStringList metinler{s.kod, s.baslik, tablo_->metin(s.hesapTutari),
                               tablo_->metin(s.toplamTutari)};
    for (int c = 0; c < 4; ++c) {
        GRID1->setItem(satir, c, oge(metinler[c], hizalar[c], c == 3 || s.kalin));
    }
}

void MaliTabloPenceresi::ilerle() {
    Bar->setDeger(Bar->value() + 1);
    // Painted at once: the search does not return to the event loop until it ends.
    Bar->repaint();
}

void MaliTabloPenceresi::FILTRELE() {
    const std::vector<DuzenSatiri>& d = duzen();
    const QDate bas = DtBas->date();
    const QDate bit = DtBit->date();
    QSqlDatabase db;
    try {
        db = Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return;
    }
    Bar->setMaximum(toplamAdimSayisi(db) + static_cast<int>(d.size()));
    Bar->setDeger(0);
    LblKyt->setText(Bekleyiniz);
    LblYrs->clear();
    GRID1->clearContents();
    GRID1->setRowCount(static_cast<int>(d.size()));
    GRD1DZN();
    duzeniYaz(d);
    TUTARFORMAT();
    try {
        const DefterToplamlari toplamlar = defterToplamlari(
            db, bas, bit, maskeBasamagi(oturum().SeciliFormat), [this] { ilerle(); });
        tablo_ = hesapla(toplamlar);
    } catch (const VeriHatasi& hata) {
        tablo_.reset();
        HATAGOSTER(hata);
        return;
    }
    for (int r = 0; r < static_cast<int>(tablo_->satirlar.size()); ++r) {
        satiriYaz(r, tablo_->satirlar[r]);
        ilerle();
    }
    Bar->setDeger(Bar->maximum());
    LblKyt->setText(QStringLiteral("Tamamlandı."));
    if (!tablo_->yerlesmeyen.empty()) {
        LblYrs->setText(QStringLiteral("Tabloya yerleştirilemeyen hesaplar: ") +
                        tablo_->yerlesmeyenMetni());
    }
}

void MaliTabloPenceresi::Gonder_Click() {
    MaliTablo bos;
    bos.bas = DtBas->date();
    bos.bit = DtBit->date();
    const std::optional<HucreListesi> h = hucreler(tablo_ ? *tablo_ : bos);
    if (!h) {
        return;
    }
    // As the output leaves them, the empty amount cells of the statement read 0.
    for (int r = 0; tablo_ && r < GRID1->rowCount(); ++r) {
        for (int c = 2; c < 4; ++c) {
            QTableWidgetItem* o = GRID1->item(r, c);
            if (o != nullptr && o->text().isEmpty()) {
                o->setText(QStringLiteral("0"));
            }
        }
    }
    hucreleriGonder(tanim_.sablon, *h, OpYzdr->isChecked(), CmbYzc->currentText().trimmed());
}

void MaliTabloPenceresi::MouseWheel(int /*MouseKeys*/, int Rotation, int /*Xpos*/, int /*Ypos*/) {
    izgarayiSayfala(GRID1, Rotation);
}

}  // namespace onm
