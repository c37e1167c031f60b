#include "documents/EvrakPenceresi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

#include "core/Bildirim.h"
#include "core/EvrakServisleri.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/SayiBicimleri.h"
#include "core/YaziciSecimi.h"
#include "core/Yetki.h"
#include "documents/BelgeKaydi.h"
#include "documents/EvrakKancalari.h"
#include "documents/Maliyet.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

const QString SayisalDegerMesaji = QStringLiteral("Lütfen Sayısal Değer Giriniz.");
const QString HizliStokKarti = QStringLiteral("HIZLISTOKKARTTANIM");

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

std::optional<Ondalik> oku(const QString& metin) {
    return Ondalik::oku(metin);
}

void listeyiBosalt(QComboBox* kutu) {
    kutu->clear();
    if (kutu->isEditable()) {
        kutu->setEditText(QString());
    }
}

bool trOnce(const QString& a, const QString& b) {
    return trKucuk(a) < trKucuk(b);
}

template <typename T>
T* kutu(QWidget* ust, const char* ad, float sol, float tepe, float en, float boy) {
    return denetim<T>(ust, ad, sol, tepe, en, boy);
}

QComboBox* secim(QWidget* ust, const char* ad, float sol, float tepe, float en,
                 bool yazilir = true) {
    auto* k = denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
    k->setEditable(yazilir);
    k->setInsertPolicy(QComboBox::NoInsert);
    if (yazilir) {
        k->setCompleter(nullptr);
    }
    return k;
}

QLineEdit* gizli(QWidget* ust, const char* ad) {
    auto* k = denetim<QLineEdit>(ust, ad, 0, 0, 100, 100);
    k->hide();
    return k;
}

void etiket(QWidget* ust, const char* metin, float sol, float tepe, float en = 1200) {
    denetim<QLabel>(ust, sol, tepe, en, 255)->setText(QString::fromUtf8(metin));
}

StyleButon* dugme(QWidget* ust, const char* ad, const char* baslik, float sol, float tepe,
                  float en = 1100) {
    auto* d = denetim<StyleButon>(ust, ad, sol, tepe, en, 375);
    d->setText(QString::fromUtf8(baslik));
    return d;
}

QCheckBox* isaret(QWidget* ust, const char* ad, const char* baslik, float sol, float tepe,
                  float en) {
    auto* k = denetim<QCheckBox>(ust, ad, sol, tepe, en, 255);
    k->setText(QString::fromUtf8(baslik));
    return k;
}

// The text's number written back as plain number text; none when it is no number.
std::optional<QString> duzSayi(const QString& metin) {
    const std::optional<Ondalik> s = Ondalik::oku(metin);
    if (!s) {
        return std::nullopt;
    }
    return s->duzMetin();
}

QDate donemTarihi(const QDate& bugun) {
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    QDate tarih(yil, bugun.month(), bugun.day());
    if (!tarih.isValid()) {
        // 29 February outside a leap year: the month's last day in the working year.
        tarih = QDate(yil, bugun.month(), 1);
        tarih = tarih.isValid() ? tarih.addDays(tarih.daysInMonth() - 1) : bugun;
    }
    return tarih;
}

}  // namespace

EvrakPenceresi::EvrakPenceresi(std::unique_ptr<EvrakPolitikasi> politika)
    : politika_(std::move(politika)) {
    setObjectName(politika_->pencereAdi());
    setWindowTitle(politika_->pencereBasligi());
    setAttribute(Qt::WA_DeleteOnClose);
    model_.maskeler = Maskeler::oturumdan();
    kur();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* eski, QWidget* yeni) {
        if (yeni != nullptr && isAncestorOf(yeni) && (eski == nullptr || !isAncestorOf(eski))) {
            Activate();
        }
    });
}

EvrakPenceresi::~EvrakPenceresi() = default;

void EvrakPenceresi::kur() {
    twipYerlestir(this, 0, 0, 15000, 9500);
    Frames1 = denetim<Frames>(this, "Frames1", 0, 0, 15000, 9500);
    Frames1->setCaption(politika_->cerceveBasligi());
    basligiKur();
    girisiKur();
    altKismiKur();
    panelleriKur();
    zincirleriKur();
    GRD1DZN();
    GRD2DZN();
    izgarayiYaz();
}

void EvrakPenceresi::basligiKur() {
    QWidget* f = Frames1;
    etiket(f, "Hesap Adı", 240, 360);
    CmbHspAd = secim(f, "CmbHspAd", 1440, 360, 3600);
    TxtHsp = kutu<QLineEdit>(f, "TxtHsp", 5100, 360, 700, 315);
    TxtAhs = gizli(f, "TxtAhs");
    TxtGrp = gizli(f, "TxtGrp");
    etiket(f, "İşlem Türü", 6000, 360);
    Cmbİslm = secim(f, "Cmbİslm", 7200, 360, 2200);
    Cmbİslm->addItems(politika_->turler());
    Cmbİslm->setEditText(QString());
    etiket(f, politika_->noBasligi().toUtf8().constData(), 9600, 360);
    TxtFtr = kutu<QLineEdit>(f, "TxtFtr", 10800, 360, 1800, 315);
    TxtFtr->setMaxLength(20);
    TxtFtrNo = kutu<QLineEdit>(f, "TxtFtrNo", 12300, 400, 280, 235);
    // The key box takes the focus and the Enter of a window that opens a document, but the user
    // only sees the number box in front of it.
    TxtFtrNo->stackUnder(TxtFtr);

    etiket(f, "Tarih", 240, 760);
    DtTrh = kutu<QLineEdit>(f, "DtTrh", 1440, 760, 1300, 315);
    etiket(f, "Vade Tarihi", 2900, 760);
    DtVade = kutu<QLineEdit>(f, "DtVade", 4100, 760, 1300, 315);
    etiket(f, "Para Birimi", 5600, 760);
    CmbPrBrm = secim(f, "CmbPrBrm", 6800, 760, 1000);
    CmbPrBrm->addItems({ParaYtl, ParaUsd, ParaEuro});
    CmbPrBrm->setEditText(ParaYtl);
    etiket(f, "USD Kuru", 8000, 760, 900);
    TxtDvzKur = kutu<QLineEdit>(f, "TxtDvzKur", 8900, 760, 1100, 315);
    etiket(f, "Euro Kuru", 10100, 760, 900);
    TxtDvz2Kur = kutu<QLineEdit>(f, "TxtDvz2Kur", 11000, 760, 1100, 315);
    for (QLineEdit* k : {TxtDvzKur, TxtDvz2Kur}) {
        k->setText(QStringLiteral("0"));
        k->setAlignment(Qt::AlignRight);
    }

    etiket(f, "Açıklama", 240, 1160);
    // The rows end where the line grid ends, so a window of the standard size shows them whole.
    TxtAck = kutu<QLineEdit>(f, "TxtAck", 1440, 1160, 3300, 315);
    TxtAck->setMaxLength(255);
    etiket(f, "Depo", 4900, 1160, 800);
    CmbDp = secim(f, "CmbDp", 5800, 1160, 1800);
    etiket(f, "Plasiyer", 7800, 1160, 900);
    CmbPlsyr = secim(f, "CmbPlsyr", 8700, 1160, 2000);
    etiket(f, "İskonto Oranı", 10900, 1160, 1300);
    CmbTplmİsk = secim(f, "CmbTplmİsk", 12250, 1160, 900);

    Chİsk = isaret(f, "Chİsk", "İskonto Genel Toplamda Kullanılsın", 240, 1560, 3300);
    OpİskBrm = isaret(f, "OpİskBrm", "İskonto Birim Fiyata Uygulansın", 3600, 1560, 3100);
    OpKdv = isaret(f, "OpKdv", "KDV Dahil", 6800, 1560, 1300);
    OpTkst = isaret(f, "OpTkst", "Taksitli Satış", 8200, 1560, 1600);
    OpLot = isaret(f, "OpLot", "Lot No. Kullan", 9900, 1560, 1700);
}

void EvrakPenceresi::girisiKur() {
    QWidget* f = Frames1;
    struct Baslik {
        const char* metin;
        float sol;
    };
    const Baslik basliklar[] = {{"Stok Kodu", 240},    {"Barkod", 1300},      {"Lot No.", 2800},
                                {"Stok Adı", 3700},    {"Miktar", 5700},      {"Birim", 6600},
                                {"Birim Fiyat", 7500}, {"Para Birimi", 8700}, {"KDV %", 9700},
                                {"İsk.Or.%", 10400},   {"İskonto", 11200},    {"Tutar", 12200}};
    for (std::size_t i = 0; i < std::size(basliklar); ++i) {
        // Each heading may take the room up to the next.
        const float sag = i + 1 < std::size(basliklar) ? basliklar[i + 1].sol : 13300;
        etiket(f, basliklar[i].metin, basliklar[i].sol, 2000, sag - basliklar[i].sol);
    }
    TxtStkKd = kutu<QLineEdit>(f, "TxtStkKd", 240, 2250, 1000, 315);
    TxtStkKd->setMaxLength(10);
    TxtBrcd = kutu<QLineEdit>(f, "TxtBrcd", 1300, 2250, 1450, 315);
    TxtBrcd->setMaxLength(50);
    TxtLot = kutu<QLineEdit>(f, "TxtLot", 2800, 2250, 850, 315);
    TxtLot->setAlignment(Qt::AlignCenter);
    CmbStk = secim(f, "CmbStk", 3700, 2250, 1950);
    TxtMktr1 = kutu<QLineEdit>(f, "TxtMktr1", 5700, 2250, 850, 315);
    CmbBrm = secim(f, "CmbBrm", 6600, 2250, 850);
    CmbBrmFyt = secim(f, "CmbBrmFyt", 7500, 2250, 1150);
    CmbPr = secim(f, "CmbPr", 8700, 2250, 850, false);
    CmbPr->addItems({ParaYtl, ParaUsd, ParaEuro});
    TxtKdv = kutu<QLineEdit>(f, "TxtKdv", 9700, 2250, 650, 315);
    TxtKdv->setReadOnly(true);
    Cmbİsk = secim(f, "Cmbİsk", 10400, 2250, 750);
    Cmbİsk->setEditText(QStringLiteral("0"));
    Txtİsk = kutu<QLineEdit>(f, "Txtİsk", 11200, 2250, 950, 315);
    TxtTtr = kutu<QLineEdit>(f, "TxtTtr", 12200, 2250, 1100, 315);
    for (QLineEdit* k : {TxtMktr1, Txtİsk, TxtTtr}) {
        k->setAlignment(Qt::AlignRight);
    }
    StyleButon3 = dugme(f, "StyleButon3", "Ekle", 240, 2650);
    StyleButon4 = dugme(f, "StyleButon4", "Sil", 1400, 2650);
    StyleButon5 = dugme(f, "StyleButon5", "Lot Listesi", 2560, 2650, 1300);
    BtnStLst = dugme(f, "BtnStLst", "Stok Listesi", 3920, 2650, 1300);

    KydYzdr = gizli(f, "KydYzdr");
    TxtRow = gizli(f, "TxtRow");
    TxtSid = gizli(f, "TxtSid");
    TxtKdvKyt = gizli(f, "TxtKdvKyt");
    TxtPlKyt = gizli(f, "TxtPlKyt");
    TxtIskKyt = gizli(f, "TxtIskKyt");
    FtrNo = gizli(f, "FtrNo");
}

void EvrakPenceresi::altKismiKur() {
    QWidget* f = Frames1;
    GRID1 = denetim<QTableWidget>(f, "GRID1", 240, 3100, 13075, 2735);
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    GRID1->verticalHeader()->hide();
    GRID1->setContextMenuPolicy(Qt::CustomContextMenu);
    tekerlekIzgarasiBagla(GRID1);

    struct Toplam {
        QLineEdit** kutu;
        const char* ad;
        const char* etiketAdi;
        const char* baslik;
    };
    float tepe = 5900;
    for (const Toplam& t : {Toplam{&TxtTplm, "TxtTplm", "LblTplm", "TOPLAM"},
                            Toplam{&TxtİskTplm, "TxtİskTplm", "LblİskTplm", "İSKONTO"},
                            Toplam{&TxtAraTplm, "TxtAraTplm", "LblAraTplm", "ARA TOPLAM"},
                            Toplam{&TxtKdvTplm, "TxtKdvTplm", "LblKdvTplm", "KDV"},
                            Toplam{&TxtGnTplm, "TxtGnTplm", "LblGnTplm", "GENEL TOPLAM"}}) {
        auto* e = denetim<QLabel>(f, t.etiketAdi, 9580, tepe + 120, 1500, 255);
        e->setText(QString::fromUtf8(t.baslik));
        *t.kutu = kutu<QLineEdit>(f, t.ad, 11180, tepe, 2000, 315);
        (*t.kutu)->setReadOnly(true);
        (*t.kutu)->setAlignment(Qt::AlignRight);
        (*t.kutu)->setText(QStringLiteral("0,00"));
        tepe += 380;
    }

    YENI = dugme(f, "YENI", "Yeni", 240, 6000);
    KAYDET = dugme(f, "KAYDET", "Kaydet", 1400, 6000);
    Sil_ = dugme(f, "Sil_", "Sil", 2560, 6000);
    BtnYzdr = dugme(f, "BtnYzdr", "Yazdır", 3720, 6000);
    StyleButon9 = dugme(f, "StyleButon9", "Grupla", 4880, 6000);
    YENIKART = dugme(f, "YENIKART", "Plasiyer", 6040, 6000);
    StyleButon1 = dugme(f, "StyleButon1", "Bul", 240, 6500);
    StyleButon2 = dugme(f, "StyleButon2", "Yardım", 1400, 6500);
    CIK = dugme(f, "CIK", "Çıkış", 2560, 6500);
    xxx = dugme(f, "xxx", "X", 13000, 60, 400);
    YENIKART->setEnabled(false);
}

void EvrakPenceresi::panelleriKur() {
    // Over the line grid: at the foot of the frame the standard window size cut its buttons off.
    Frames2 = denetim<Frames>(Frames1, "Frames2", 3700, 3300, 5400, 2000);
    Frames2->setCaption(QStringLiteral("Çıktı Seçenekleri"));
    etiket(Frames2, "Kullanılacak Yazıcı", 120, 300, 1700);
    CmbYzc = secim(Frames2, "CmbYzc", 1850, 300, 3300);
    etiket(Frames2, "Dizayn Dosyası", 120, 700, 1700);
    CmbDzyn = secim(Frames2, "CmbDzyn", 1850, 700, 3300);
    OpYzdr = denetim<QRadioButton>(Frames2, "OpYzdr", 120, 1100, 2200, 255);
    OpYzdr->setText(QStringLiteral("Yazıcıya Gönder"));
    OpYzdr->setChecked(true);
    OpExc = denetim<QRadioButton>(Frames2, "OpExc", 2400, 1100, 2200, 255);
    OpExc->setText(QStringLiteral("Excele Gönder"));
    StyleButon6 = dugme(Frames2, "StyleButon6", "Çıkış", 120, 1500);
    StyleButon7 = dugme(Frames2, "StyleButon7", "Gönder", 1300, 1500);
    StyleButon10 = dugme(Frames2, "StyleButon10", "Yzc.Kaydet", 2480, 1500, 1300);
    Frames2->hide();

    Frames3 = denetim<Frames>(Frames1, "Frames3", 3700, 3100, 9000, 3000);
    Frames3->setCaption(QStringLiteral("Plasiyer Kazancı"));
    GRID2 = denetim<QTableWidget>(Frames3, "GRID2", 120, 300, 8700, 2000);
    GRID2->verticalHeader()->hide();
    GRID2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID2->setRowCount(1);
    tekerlekIzgarasiBagla(GRID2);
    etiket(Frames3, "TOPLAM", 5000, 2450, 1000);
    TxtPlTtr = kutu<QLineEdit>(Frames3, "TxtPlTtr", 6000, 2400, 1800, 315);
    TxtPlTtr->setText(QStringLiteral("0,00"));
    TxtPlTtr->setReadOnly(true);
    StyleButon8 = dugme(Frames3, "StyleButon8", "", 8400, 2400, 400);
    Frames3->hide();

    BtnPop = denetim<Frames>(Frames1, "BtnPop", 3000, 3500, 4000, 700);
    BtnPop->setCaption(QStringLiteral("Açıklama"));
    TxtStAck = kutu<QLineEdit>(BtnPop, "TxtStAck", 120, 280, 3760, 315);
    TxtStAck->setMaxLength(250);
    BtnPop->hide();

    MESGUL = denetim<Frames>(Frames1, "MESGUL", 9000, 6000, 4000, 900);
    Bar = denetim<QProgressBar>(MESGUL, "Bar", 120, 250, 3760, 255);
    LblKyt = denetim<QLabel>(MESGUL, "LblKyt", 120, 550, 3760, 255);
    MESGUL->hide();
}

// ---------------------------------------------------------------------------------------------
// Key chains

EvrakPenceresi::Alan& EvrakPenceresi::alan(QWidget* w) {
    if (!alanlar_.contains(w)) {
        w->installEventFilter(this);
        if (auto* k = qobject_cast<QComboBox*>(w); k != nullptr && k->lineEdit() != nullptr) {
            k->lineEdit()->installEventFilter(this);
        }
    }
    return alanlar_[w];
}

void EvrakPenceresi::zincirleriKur() {
    auto z = [this](QWidget* w, QWidget* sonraki, QWidget* onceki) -> Alan& {
        Alan& a = alan(w);
        a.sonraki = sonraki;
        a.onceki = onceki;
        return a;
    };
    z(CmbHspAd, Cmbİslm, nullptr).birak = [this] { unvanCoz(); };
    CmbHspAd->lineEdit()->installEventFilter(this);
    z(Cmbİslm, TxtFtr, CmbHspAd).birak = [this] { turBirakildi(); };
    z(TxtFtr, DtTrh, Cmbİslm);
    z(DtTrh, CmbPrBrm, TxtFtr).birak = [this] { tarihTamamla(DtTrh); };
    z(CmbPrBrm, TxtDvzKur, DtTrh);
    z(TxtDvzKur, TxtDvz2Kur, CmbPrBrm);
    z(TxtDvz2Kur, TxtAck, TxtDvzKur);
    z(TxtAck, DtVade, TxtDvz2Kur);
    z(DtVade, CmbTplmİsk, TxtAck).birak = [this] { tarihTamamla(DtVade); };
    z(CmbTplmİsk, TxtLot, DtVade);
    z(TxtLot, TxtBrcd, CmbTplmİsk).birak = [this] { lotBirakildi(); };
    Alan& barkod = z(TxtBrcd, CmbDp, TxtLot);
    barkod.enter = [this] { barkodAra(); };
    barkod.sagOk = [this] { odakla(CmbDp); };
    z(CmbDp, CmbPlsyr, TxtBrcd).odak = [this] { depolariDoldur(); };
    z(CmbPlsyr, BtnStLst, CmbDp).odak = [this] { plasiyerleriDoldur(); };
    Alan& kod = z(TxtStkKd, TxtMktr1, StyleButon5);
    kod.enter = [this] { STKARA(); };
    kod.birak = [this] { stokKoduBirakildi(); };
    Alan& ad = z(CmbStk, TxtMktr1, TxtStkKd);
    ad.birak = [this] { stokAdiCoz(); };
    ad.odak = [this] {
        if (CmbStk->count() == 0) {
            stokAdlariniDoldur(true);
        }
    };
    z(TxtMktr1, CmbBrm, CmbStk).birak = [this] { miktarBirakildi(); };
    z(CmbBrm, CmbBrmFyt, TxtMktr1);
    z(CmbBrmFyt, CmbPr, CmbBrm).birak = [this] { fiyatOnayla(); };
    z(CmbPr, Cmbİsk, CmbBrmFyt);
    Alan& kdv = z(TxtKdv, nullptr, CmbPr);
    kdv.enterYok = true;
    kdv.tumunuSec = false;
    z(Cmbİsk, Txtİsk, TxtKdv).birak = [this] { iskontoOraniBirakildi(); };
    z(Txtİsk, TxtTtr, Cmbİsk).birak = [this] { iskontoBirakildi(); };
    Alan& tutar = z(TxtTtr, nullptr, Txtİsk);
    tutar.enter = [this] { tutarEnter(); };
    tutar.birak = [this] { tutarBirakildi(); };
    Alan& hesap = alan(TxtHsp);
    hesap.enter = [this] { FILTRELE(); };
    hesap.sagOk = [] {};
    Alan& ftrNo = alan(TxtFtrNo);
    ftrNo.enter = [this] { evrakAc(); };
    Alan& aciklama = alan(TxtStAck);
    aciklama.enter = [this] {
        GRID1->setFocus();
        BtnPop->hide();
    };
    aciklama.tumunuSec = false;
    aciklama.sagOk = [] {};

    tipAtama(CmbHspAd, true);
    tipAtama(CmbStk, true);
    tipAtama(Cmbİslm, false);
    tipAtama(CmbPrBrm, false);
    tipAtama(CmbYzc, false);

    // The date mask: the dots come as the digits are typed; Backspace takes them away.
    for (QLineEdit* k : {DtTrh, DtVade}) {
        connect(k, &QLineEdit::textEdited, this, [this, k](const QString& metin) {
            kaydedilmedi();
            if (!tarihGeri_ && (metin.size() == 2 || metin.size() == 5)) {
                k->setText(metin + QLatin1Char('.'));
                k->end(false);
            }
        });
    }
    // Edits that mark the document as changed.
    for (QLineEdit* k : {TxtFtr, TxtAck, TxtDvzKur, TxtDvz2Kur}) {
        connect(k, &QLineEdit::textChanged, this, [this] { kaydedilmedi(); });
    }
    for (QComboBox* k : {CmbHspAd, Cmbİslm, CmbPrBrm, CmbTplmİsk}) {
        connect(k, &QComboBox::activated, this, [this] { kaydedilmedi(); });
    }
    connect(CmbPrBrm, &QComboBox::activated, this, [this] { kurlariYenile(); });
    connect(CmbPrBrm->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& m) {
        if (!m.isEmpty()) {
            kurlariYenile();
        }
    });
    connect(CmbTplmİsk, &QComboBox::editTextChanged, this, [this] { genelOranDegisti(); });
    connect(CmbTplmİsk, &QComboBox::activated, this, [this] { HESAPLA(); });
    connect(Chİsk, &QCheckBox::toggled, this, [this] { genelIskontoDegisti(); });
    connect(OpKdv, &QCheckBox::toggled, this, [this] { HESAPLA(); });
    connect(OpİskBrm, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    connect(OpLot, &QCheckBox::clicked, this, [this] { lotDegisti(); });
    connect(CmbBrm, &QComboBox::activated, this, [this] { birimSecildi(); });
    connect(CmbPr, &QComboBox::activated, this, [this] { fiyatParasiSecildi(); });
    connect(Cmbİsk, &QComboBox::activated, this, [this] { TTRHESAPLA(); });
    connect(TxtStAck, &QLineEdit::textChanged, this, &EvrakPenceresi::aciklamaDegisti);

    connect(StyleButon3, &QPushButton::clicked, this, [this] { VERIEKLE(); });
    connect(StyleButon4, &QPushButton::clicked, this, [this] { KALEMSIL(); });
    connect(YENI, &QPushButton::clicked, this, [this] { YENI_Click(); });
    connect(KAYDET, &QPushButton::clicked, this, [this] { KAYDET_Click(); });
    connect(CIK, &QPushButton::clicked, this, [this] { CIK_Click(); });
    connect(xxx, &QPushButton::clicked, this, [this] { CIK_Click(); });
    connect(BtnYzdr, &QPushButton::clicked, this, [this] {
        if (politika_->paneliHerAcilistaHazirla()) {
            try {
                yazdirmaPaneliniHazirla();
            } catch (const VeriHatasi& hata) {
                HATAGOSTER(hata);
                return;
            }
        }
        Frames2->show();
        Frames2->raise();
    });
    connect(StyleButon6, &QPushButton::clicked, this, [this] { Frames2->hide(); });
    connect(StyleButon7, &QPushButton::clicked, this, [this] { belgeyiYazdir(); });
    connect(StyleButon10, &QPushButton::clicked, this, [this] {
        try {
            YZCKAYDET(politika_->yaziciAnahtari(), CmbYzc->currentText().trimmed());
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
        }
    });
    connect(StyleButon9, &QPushButton::clicked, this, [this] { grupla(); });
    connect(YENIKART, &QPushButton::clicked, this, [this] {
        plasiyerHesapla();
        Frames3->show();
        Frames3->raise();
    });
    connect(StyleButon8, &QPushButton::clicked, this, [this] { Frames3->hide(); });
    connect(StyleButon1, &QPushButton::clicked, this, [] {
        if (QWidget* liste = pencereYukle(QStringLiteral("CKARTLIST"))) {
            pencereyiOneGetir(liste);
        }
    });
    connect(StyleButon2, &QPushButton::clicked, this,
            [this] { evrakKancalari().yardimGoster(politika_->yardimBaglami()); });
    connect(StyleButon5, &QPushButton::clicked, this, [this] {
        if (QWidget* lot = pencereYukle(QStringLiteral("LOTLAR"))) {
            denetimMetniYaz(lot, "TxtFrm", politika_->cagiranKodu());
            pencereyiOneGetir(lot);
        }
    });
    connect(BtnStLst, &QPushButton::clicked, this, [] {
        if (QWidget* liste = pencereYukle(QStringLiteral("STOKLIST"))) {
            pencereyiOneGetir(liste);
        }
    });
    connect(GRID1, &QTableWidget::cellClicked, this, [this](int satir, int) {
        BtnPop->hide();
        satiriGeriAl(satir);
    });
    connect(GRID1, &QWidget::customContextMenuRequested, this, &EvrakPenceresi::aciklamaAc);
}

void EvrakPenceresi::tipAtama(QComboBox* kutu, bool geriTusMuaf) {
    connect(kutu->lineEdit(), &QLineEdit::textEdited, this,
            [this, kutu, geriTusMuaf](const QString& metin) {
                if (metin.isEmpty() || (geriTusMuaf && geriTus_)) {
                    return;
                }
                const QString aranan = trKucuk(metin);
                int bulunan = -1;
                for (int i = 0; i < kutu->count(); ++i) {
                    const QString oge = trKucuk(kutu->itemText(i));
                    if (oge == aranan) {
                        bulunan = i;
                        break;
                    }
                    if (bulunan < 0 && oge.startsWith(aranan)) {
                        bulunan = i;
                    }
                }
                if (bulunan < 0) {
                    return;
                }
                QLineEdit* satir = kutu->lineEdit();
                const int imlec = satir->cursorPosition();
                const QString oge = kutu->itemText(bulunan);
                satir->setText(oge);
                satir->setSelection(static_cast<int>(oge.size()),
                                    imlec - static_cast<int>(oge.size()));
            });
}

void EvrakPenceresi::odakla(QWidget* w) {
    // A box that cannot take the focus hands it on along the chain.
    for (int adim = 0; w != nullptr && adim < 40; ++adim) {
        if (w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        const auto a = alanlar_.constFind(w);
        w = a == alanlar_.constEnd() ? nullptr : a->sonraki;
    }
}

bool EvrakPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    QObject* sahip = nesne;
    if (auto* satir = qobject_cast<QLineEdit*>(nesne)) {
        if (auto* k = qobject_cast<QComboBox*>(satir->parentWidget()); k && alanlar_.contains(k)) {
            sahip = k;
        }
    }
    const auto bul = alanlar_.find(sahip);
    if (bul == alanlar_.end()) {
        return QWidget::eventFilter(nesne, olay);
    }
    auto* w = static_cast<QWidget*>(sahip);
    switch (olay->type()) {
        case QEvent::KeyPress:
            return tusIsle(w, static_cast<QKeyEvent*>(olay));
        case QEvent::FocusIn:
            if (nesne == sahip) {
                if (bul->odak) {
                    bul->odak();
                }
                if (bul->tumunuSec) {
                    if (auto* k = qobject_cast<QLineEdit*>(w)) {
                        k->selectAll();
                    } else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
                        c->lineEdit()->selectAll();
                    }
                }
            }
            break;
        case QEvent::FocusOut: {
            const auto neden = static_cast<QFocusEvent*>(olay)->reason();
            if (nesne == sahip && bul->birak && neden != Qt::PopupFocusReason &&
                neden != Qt::ActiveWindowFocusReason) {
                const auto is = bul->birak;
                is();
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(nesne, olay);
}

bool EvrakPenceresi::tusIsle(QWidget* w, QKeyEvent* olay) {
    const Alan a = alanlar_.value(w);
    if (w == CmbHspAd || w == CmbStk) {
        geriTus_ = olay->key() == Qt::Key_Backspace;
        if (geriTus_) {
            if (auto* satir = static_cast<QComboBox*>(w)->lineEdit()) {
                satir->deselect();
                satir->end(false);
            }
        }
    }
    if (w == DtTrh || w == DtVade) {
        tarihGeri_ = olay->key() == Qt::Key_Backspace;
    }
    // Three typed characters at most; the computed discount amount may be longer.
    if (w == Txtİsk && !olay->text().isEmpty() && olay->text().at(0).isPrint() &&
        Txtİsk->text().size() - Txtİsk->selectedText().size() >= 3) {
        return true;
    }
    if (w == TxtFtr && olay->key() == Qt::Key_Backspace) {
        TxtFtr->clear();
        return true;
    }
    if (w == TxtHsp) {
        KydYzdr->clear();
    }
    switch (olay->key()) {
        case Qt::Key_Right:
            if (a.sagOk) {
                a.sagOk();
            } else {
                TUSGONDER();
            }
            return true;
        case Qt::Key_Left:
            if (a.onceki != nullptr) {
                odakla(a.onceki);
                return true;
            }
            return w != TxtStAck;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (a.enterYok) {
                return true;
            }
            if (a.enter) {
                a.enter();
            } else if (a.sonraki != nullptr) {
                odakla(a.sonraki);
            }
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Opening, activation and closing

bool EvrakPenceresi::Load() {
    if (oturum().SirketBaglanti.bos()) {
        return false;
    }
    yukleniyor_ = true;
    TEKERLEKBAGLA(this);
    try {
        QStringList unvanlar = evrakverisi::hesapUnvanlari();
        std::sort(unvanlar.begin(), unvanlar.end(), trOnce);
        CmbHspAd->clear();
        CmbHspAd->addItems(unvanlar);
        CmbHspAd->setEditText(QString());
        CmbDp->setEditText(VarsayilanDepo);
        bool bosVar = false;
        CmbDzyn->clear();
        CmbDzyn->addItems(evrakverisi::dizaynlar(&bosVar));
        if (bosVar) {
            mesajGoster(QStringLiteral("Dizayn Tablosunda Boş Değerler Var"));
        }
        FORMBOYUTLA(politika_->pencereAdi(), this);
        for (Frames* c : {Frames1, Frames2, Frames3, BtnPop, MESGUL}) {
            c->setStil(oturum().TemaNo.toInt());
        }
        OpLot->setChecked(evrakverisi::lotKullan());
        const QDate tarih = donemTarihi(QDate::currentDate());
        DtTrh->setText(tarihMetni(tarih));
        DtVade->setText(tarihMetni(tarih));
        kurlariYenile();
        const auto kurlar = evrakKancalari().kurlar();
        TxtDvzKur->setText(sayiBicimle(oku(kurlar.first).value_or(Ondalik()).sayi(),
                                       QStringLiteral("##,###0.0000")));
        TxtDvz2Kur->setText(sayiBicimle(oku(kurlar.second).value_or(Ondalik()).sayi(),
                                        QStringLiteral("##,###0.0000")));
        GRD1DZN();
        GRD2DZN();
        yazdirmaPaneliniHazirla();
        KydYzdr->setText(QStringLiteral("0"));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    yukleniyor_ = false;
    return true;
}

void EvrakPenceresi::yetkiUygula(int cevap) {
    const bool yazar = cevap == YetkiTam;
    for (QWidget* w : {static_cast<QWidget*>(StyleButon3), static_cast<QWidget*>(StyleButon4)}) {
        w->setEnabled(yazar);
    }
    // The lot switch belongs to the company: only its settings' writers change it.
    bool sirketYazar = false;
    try {
        sirketYazar = yazar && evrakverisi::sirketAyarlariniYazar();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    OpLot->setEnabled(sirketYazar);
}

void EvrakPenceresi::Activate() {
    oturum().AktifGirisFormu = politika_->girisFormuKodu();
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    const CubukOlculeri c = cubukOlculeri();
    QWidget* kutu = pencereKutusu(this);
    if (c.UstGenislik > 0 && !kutu->isMinimized()) {
        twipYaz(kutu, Kenar::Genislik, c.UstGenislik);
        twipYaz(kutu, Kenar::Yukseklik, c.SolYukseklik);
    }
}

void EvrakPenceresi::closeEvent(QCloseEvent* olay) {
    if (!oturum().SirketBaglanti.bos()) {
        TEKERLEKBIRAK(this);
        if (QWidget* ekstre = acikPencere(QStringLiteral("CARIEKSTRE"));
            ekstre != nullptr && ekstre->isVisible()) {
            denetimOdakla(ekstre, "TxtHsp");
            TUSGONDER();
        }
    }
    QWidget::closeEvent(olay);
}

void EvrakPenceresi::CIK_Click() {
    if (KydYzdr->text().trimmed() == QLatin1String("1") &&
        !evrakKancalari().soruSor(politika_->kapatmaSorusu())) {
        return;
    }
    pencereyiKapat(this);
}

void EvrakPenceresi::kaydedilmedi() {
    if (!yukleniyor_) {
        KydYzdr->setText(QStringLiteral("1"));
    }
}

// ---------------------------------------------------------------------------------------------
// Header

void EvrakPenceresi::unvanCoz() {
    const QString unvan = TIRNAKTEMIZLE(CmbHspAd->currentText()).trimmed();
    try {
        const std::optional<HesapKarti> h =
            unvan.isEmpty() ? std::nullopt : evrakverisi::hesapUnvanIle(unvan);
        if (!h) {
            TxtAhs->clear();
            TxtGrp->clear();
            TxtHsp->clear();
            if (!unvan.isEmpty()) {
                if (QWidget* kart = pencereYukle(QStringLiteral("CARIKART"))) {
                    denetimMetniYaz(kart, "UNVANTEXT", CmbHspAd->currentText());
                    denetimMetniYaz(kart, "TxtFrm", politika_->cagiranKodu());
                    pencereyiOneGetir(kart);
                }
            }
            return;
        }
        TxtAhs->setText(h->anaHesap);
        TxtGrp->setText(h->grup);
        TxtHsp->setText(h->hesap);
        OpKdv->setChecked(h->kdvDahil);
        if (TxtFtrNo->text().isEmpty() && CmbPrBrm->findText(h->paraBirimi) >= 0) {
            CmbPrBrm->setEditText(h->paraBirimi);
            kurlariYenile();
        }
        TxtHsp->setFocus(Qt::OtherFocusReason);
        TUSGONDER();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::FILTRELE() {
    if (TxtAhs->text().isEmpty()) {
        if (QWidget* ekstre = acikPencere(QStringLiteral("CARIEKSTRE"));
            ekstre != nullptr && ekstre->isVisible()) {
            mesajGoster(QStringLiteral("Lütfen Hesap Seçiniz"));
        }
        return;
    }
    try {
        const std::optional<HesapKarti> h =
            evrakverisi::hesapAnahtarIle(TxtGrp->text(), TxtHsp->text());
        if (!h) {
            // The window and its lines stay; only the unknown account is let go.
            mesajGoster(QStringLiteral("Hesap Bulunamadı"));
            TxtAhs->clear();
            TxtGrp->clear();
            TxtHsp->clear();
            return;
        }
        CmbHspAd->setEditText(h->unvan);
        Cmbİsk->clear();
        CmbTplmİsk->clear();
        Cmbİsk->addItems(h->iskontolar);
        CmbTplmİsk->addItems(h->iskontolar);
        CmbTplmİsk->setEditText(QStringLiteral("0"));
        Cmbİsk->setEditText(QStringLiteral("0"));
        odakla(Cmbİslm);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::turBirakildi() {
    numaraOner();
}

void EvrakPenceresi::numaraOner() {
    const QString seri = politika_->numaraSerisi(Cmbİslm->currentText());
    if (seri.isEmpty() || !TxtFtr->text().isEmpty()) {
        return;
    }
    QString no;
    try {
        const QVariant deger =
            EVRNOAL(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket), seri, false);
        no = deger.isValid() && !deger.isNull() ? deger.toString().trimmed() : QString();
    } catch (const VeriHatasi&) {
        no.clear();  // counted as no number: the start-number message follows
    }
    if (no.isEmpty() || no == QLatin1String("0")) {
        TxtFtr->clear();
        mesajGoster(
            QStringLiteral("Evrak Başlangıç Numaralarınız Düzenlenmemiş. Lütfen Düzenleyin."));
        if (QWidget* bas = pencereYukle(QStringLiteral("EVRAKBAS"))) {
            pencereyiOneGetir(bas);
        }
        return;
    }
    TxtFtr->setText(no);
}

void EvrakPenceresi::tarihTamamla(QLineEdit* kutu) {
    QString metin = kutu->text().trimmed();
    if (metin.size() == 6) {
        metin += oturum().Panel_Donem.trimmed();
    }
    QDate tarih = QDate::fromString(metin, QStringLiteral("d.M.yyyy"));
    if (!tarih.isValid()) {
        tarih = QDate::fromString(metin, QStringLiteral("d.M.yy"));
        if (tarih.isValid() && tarih.year() < 1930) {
            tarih = tarih.addYears(100);
        }
    }
    if (!tarih.isValid()) {
        mesajGoster(QStringLiteral("Hatalı Tarih Girişi"));
        tarih = QDate::currentDate();
    }
    kutu->setText(tarihMetni(tarih));
}

void EvrakPenceresi::kurlariYenile() {
    const auto kurlar = evrakKancalari().kurlar();
    TxtDvzKur->setText(oku(kurlar.first).value_or(Ondalik()).duzMetin());
    TxtDvz2Kur->setText(oku(kurlar.second).value_or(Ondalik()).duzMetin());
}

void EvrakPenceresi::depolariDoldur() {
    if (CmbDp->count() > 0) {
        return;
    }
    try {
        const QString metin = CmbDp->currentText();
        CmbDp->addItems(evrakverisi::depolar());
        CmbDp->setEditText(metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::plasiyerleriDoldur() {
    if (CmbPlsyr->count() > 0) {
        return;
    }
    try {
        const QString metin = CmbPlsyr->currentText();
        CmbPlsyr->addItems(evrakverisi::plasiyerler());
        CmbPlsyr->setEditText(metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::genelOranDegisti() {
    Cmbİsk->setEditText(CmbTplmİsk->currentText());
    HESAPLA();
}

void EvrakPenceresi::genelIskontoDegisti() {
    const bool genel = Chİsk->isChecked();
    if (genel) {
        Cmbİsk->setEditText(QStringLiteral("0"));
        Txtİsk->setText(QStringLiteral("0"));
        model_.genelIskontoyaGec();
        izgarayiYaz();
    } else {
        CmbTplmİsk->setEditText(QStringLiteral("0"));
    }
    Cmbİsk->setEnabled(!genel);
    Txtİsk->setEnabled(!genel);
    CmbTplmİsk->setEnabled(genel);
    HESAPLA();
    odakla(CmbTplmİsk);
}

void EvrakPenceresi::lotDegisti() {
    try {
        if (pencereYetkisi(this) != YetkiTam || !evrakverisi::sirketAyarlariniYazar()) {
            OpLot->setChecked(!OpLot->isChecked());
            return;
        }
        evrakverisi::lotKullanYaz(OpLot->isChecked());
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

// ---------------------------------------------------------------------------------------------
// Line amount and totals

void EvrakPenceresi::secenekleriAl() {
    EvrakSecenekleri& s = model_.secenekler;
    s.kdvDahil = OpKdv->isChecked();
    s.genelIskonto = Chİsk->isChecked();
    s.genelIskontoOrani = oku(CmbTplmİsk->currentText()).value_or(Ondalik());
    s.iskontoBirimFiyata = OpİskBrm->isChecked();
    s.taksitli = OpTkst->isChecked();
    s.lotKullan = OpLot->isChecked();
}

SatirGirdisi EvrakPenceresi::satirGirdisi() const {
    return {oku(TxtMktr1->text()), oku(CmbBrmFyt->currentText()), oku(Cmbİsk->currentText()),
            CmbPr->currentText(),  oku(TxtDvzKur->text()),        oku(TxtDvz2Kur->text())};
}

void EvrakPenceresi::TTRHESAPLA() {
    const SatirTutari s = satirTutari(satirGirdisi(), maskeBasamagi(model_.maskeler.tutar));
    TxtTtr->setText(s.tutar.bicimle(model_.maskeler.tutar));
    Txtİsk->setText(s.iskonto.bicimle(model_.maskeler.tutar));
}

void EvrakPenceresi::HESAPLA() {
    secenekleriAl();
    const EvrakToplamlari t = model_.toplamlar();
    const QString& m = model_.maskeler.tutar;
    TxtTplm->setText(t.toplam.bicimle(m));
    TxtKdvTplm->setText(t.kdv.bicimle(m));
    TxtİskTplm->setText(t.iskonto.bicimle(m));
    TxtGnTplm->setText(t.genelToplam.bicimle(m));
    TxtAraTplm->setText(t.araToplam.bicimle(m));
}

void EvrakPenceresi::IGIC() {
    try {
        satirMaliyeti(MaliyetYontemi::IGIC);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::SGIC() {
    try {
        satirMaliyeti(MaliyetYontemi::SGIC);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

std::optional<Ondalik> EvrakPenceresi::birinciBirimde(const Ondalik& miktar) const {
    const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
    return kart ? birinciBirimMiktari(miktar, CmbBrm->currentText().trimmed(), *kart) : miktar;
}

Ondalik EvrakPenceresi::satirMaliyeti(MaliyetYontemi yontem) {
    const std::optional<Ondalik> miktar = oku(TxtMktr1->text().trimmed());
    const std::optional<Ondalik> miktar1 = miktar ? birinciBirimde(*miktar) : std::nullopt;
    const std::optional<int> duzenlenen = model_.duzenlenen();
    const QString kendi = duzenlenen ? model_.kalem(*duzenlenen).kayitNo : QString();
    const MaliyetSonucu s = maliyetHesapla(evrakverisi::maliyetHareketleri(TxtSid->text(), kendi),
                                           yontem, miktar1.value_or(Ondalik()));
    BirimMaliyet = s.birim;
    return s.toplam;
}

std::optional<Ondalik> EvrakPenceresi::lotSatirMaliyeti(const QString& lot,
                                                        const Ondalik& miktar) const {
    bool sayi = false;
    const long long lotNo = lot.toLongLong(&sayi);
    if (!sayi) {
        return std::nullopt;
    }
    const std::optional<LotMaliyeti> m = evrakverisi::lotMaliyeti(lotNo);
    if (!m) {
        return std::nullopt;
    }
    const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
    const std::optional<Ondalik> birim = lotBirimMaliyeti(*m, kart ? kart->carpan : std::nullopt);
    const std::optional<Ondalik> miktar1 = birinciBirimde(miktar);
    if (!birim || !miktar1) {
        return std::nullopt;
    }
    return (*miktar1 * *birim).yuvarla(maskeBasamagi(model_.maskeler.tutar));
}

void EvrakPenceresi::TAKSITAC() {
    try {
        const int yetki = YETKIKONTROL(QStringLiteral("TAKSIT")).value_or(YetkiYok);
        if (yetki != YetkiTam && yetki != YetkiOkuma) {
            mesajGoster(BelgeMesaji::TaksitYetkisiYok);
            return;
        }
        QWidget* taksit = pencereYukle(QStringLiteral("TAKSIT"));
        if (taksit == nullptr) {
            return;
        }
        for (const char* ad : {"KAYDET", "Sil_"}) {
            if (auto* d = taksit->findChild<QWidget*>(QString::fromLatin1(ad))) {
                d->setEnabled(yetki == YetkiTam);
            }
        }
        const std::pair<const char*, QString> degerler[] = {{"TxtAhs", TxtAhs->text()},
                                                            {"TxtGrp", TxtGrp->text()},
                                                            {"TxtHsp", TxtHsp->text()},
                                                            {"CmbHspAd", CmbHspAd->currentText()},
                                                            {"CmbPrBrm", CmbPrBrm->currentText()},
                                                            {"TxtDvzKur", TxtDvzKur->text()},
                                                            {"TxtDvz2Kur", TxtDvz2Kur->text()},
                                                            {"TxtTrh", DtTrh->text()},
                                                            {"TxtFtr", TxtFtr->text()},
                                                            {"TxtGnTplm", TxtGnTplm->text()},
                                                            {"TxtFtrNo", TxtFtrNo->text()}};
        for (const auto& [ad, deger] : degerler) {
            denetimMetniYaz(taksit, ad, deger);
        }
        pencereyiOneGetir(taksit);
        // A reader sees the stored plan at once; a writer gets it after the save's message.
        if (yetki == YetkiOkuma && taksit->findChild<QWidget*>(QStringLiteral("TxtFtrNo"))) {
            denetimOdakla(taksit, "TxtFtrNo");
            TUSGONDER();
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::tutarEnter() {
    if (StyleButon3->isEnabled()) {
        StyleButon3->setFocus(Qt::OtherFocusReason);
        TUSGONDER();
    }
}

void EvrakPenceresi::tutarBirakildi() {
    const std::optional<Ondalik> s = oku(TxtTtr->text());
    TxtTtr->setText(s ? s->bicimle(model_.maskeler.tutar) : QStringLiteral("0"));
}

void EvrakPenceresi::miktarBirakildi() {
    if (const std::optional<QString> s = duzSayi(TxtMktr1->text())) {
        TxtMktr1->setText(*s);
        TTRHESAPLA();
        return;
    }
    if (!TxtMktr1->text().isEmpty()) {
        mesajGoster(QStringLiteral("Lütfen Sayısal Değer giriniz"));
    }
    TxtMktr1->setText(politika_->gecersizMiktar());
}

void EvrakPenceresi::iskontoBirakildi() {
    if (duzSayi(Txtİsk->text())) {
        TTRHESAPLA();
        return;
    }
    if (!Txtİsk->text().isEmpty()) {
        mesajGoster(SayisalDegerMesaji);
    }
    Txtİsk->setText(QStringLiteral("0"));
}

void EvrakPenceresi::iskontoOraniBirakildi() {
    if (const std::optional<QString> s = duzSayi(Cmbİsk->currentText())) {
        Cmbİsk->setEditText(*s);
        TTRHESAPLA();
        return;
    }
    if (!Cmbİsk->currentText().isEmpty()) {
        mesajGoster(SayisalDegerMesaji);
    }
    Cmbİsk->setEditText(QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// Stock look-ups into the line entry

void EvrakPenceresi::stokAdlariniDoldur(bool sirala) {
    try {
        QStringList adlar = evrakverisi::stokAdlari();
        if (sirala) {
            std::sort(adlar.begin(), adlar.end(), trOnce);
        }
        const QString metin = CmbStk->currentText();
        CmbStk->clear();
        CmbStk->addItems(adlar);
        CmbStk->setEditText(metin);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::kartiYaz(const EvrakStokKarti& kart, const QString& fiyatMaskesi,
                              bool kodlaBirlikte) {
    CmbStk->setEditText(kart.ad);
    if (kodlaBirlikte) {
        TxtStkKd->setText(kart.kod);
    }
    listeyiBosalt(CmbBrm);
    if (!kart.birim1.isEmpty()) {
        CmbBrm->addItem(kart.birim1);
        CmbBrm->setEditText(kart.birim1);
    }
    if (!kart.birim2.isEmpty()) {
        CmbBrm->addItem(kart.birim2);
    }
    if (kart.ilkFiyatBirimi) {
        const int i = CmbPr->findText(*kart.ilkFiyatBirimi);
        if (i < 0) {
            HATAGOSTER(QStringLiteral("380"));
            return;
        }
        CmbPr->setCurrentIndex(i);
    }
    listeyiBosalt(CmbBrmFyt);
    for (const auto& fiyat : kart.fiyat) {
        CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(fiyatMaskesi));
    }
    CmbBrmFyt->setEditText(QString());
    TxtSid->setText(kart.sid);
    TxtKdv->setText(kart.kdv ? kart.kdv->duzMetin() : QString());
}

void EvrakPenceresi::stokAlanlariniBosalt(bool lotVeBarkod) {
    TxtSid->clear();
    listeyiBosalt(CmbStk);
    CmbBrmFyt->setEditText(QString());
    TxtKdv->clear();
    if (lotVeBarkod) {
        TxtBrcd->clear();
        TxtLot->clear();
    }
    stokAdlariniDoldur(false);
}

void EvrakPenceresi::STKARA() {
    try {
        const std::optional<EvrakStokKarti> kart =
            evrakverisi::stokKoduIle(TIRNAKTEMIZLE(TxtStkKd->text()));
        if (!kart) {
            CmbStk->setFocus(Qt::OtherFocusReason);
            stokAlanlariniBosalt(true);
            return;
        }
        if (!CmbTplmİsk->currentText().isEmpty()) {
            Cmbİsk->setEditText(CmbTplmİsk->currentText());
        }
        kartiYaz(*kart, model_.maskeler.tutar, false);
        TxtBrcd->setText(kart->barkod);
        if (TxtMktr1->text().isEmpty() || TxtMktr1->text() == QLatin1String("0")) {
            TxtMktr1->setText(QStringLiteral("1"));
        }
        odakla(TxtMktr1);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::stokKoduBirakildi() {
    try {
        const std::optional<EvrakStokKarti> kart =
            evrakverisi::stokKoduIle(TIRNAKTEMIZLE(TxtStkKd->text()).trimmed());
        if (!kart) {
            stokAlanlariniBosalt(false);
            return;
        }
        CmbStk->setEditText(kart->ad);
        listeyiBosalt(CmbBrmFyt);
        for (const auto& fiyat : kart->fiyat) {
            CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(model_.maskeler.tutar));
        }
        CmbBrmFyt->setEditText(QString());
        TxtKdv->setText(kart->kdv ? kart->kdv->duzMetin() : QString());
        TxtSid->setText(kart->sid);
        if (QApplication::focusWidget() != TxtMktr1) {
            odakla(TxtMktr1);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::barkodAra() {
    const QString barkod = TIRNAKTEMIZLE(TxtBrcd->text()).trimmed();
    if (barkod.isEmpty()) {
        odakla(CmbDp);
        return;
    }
    try {
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokBarkodIle(barkod);
        if (kart) {
            kartiYaz(*kart, model_.maskeler.fiyat, true);
            odakla(CmbDp);
            return;
        }
        mesajGoster(QStringLiteral("Stok Bulunamadı."));
        if (!politika_->barkodHizliKartAcar()) {
            stokAlanlariniBosalt(false);
            odakla(CmbDp);
            return;
        }
        const std::optional<int> yetki = YETKIKONTROL(HizliStokKarti);
        if (yetki == YetkiYok || yetki == YetkiOkuma) {
            return;
        }
        if (yetki == YetkiTam) {
            hizliStokKarti("BARKODTEXT", barkod);
        }
        stokAlanlariniBosalt(false);
        odakla(CmbDp);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::hizliStokKarti(const char* kutu, const QString& metin) {
    QWidget* kart = pencereYukle(HizliStokKarti);
    if (kart == nullptr) {
        return;
    }
    for (const char* ad : {"KAYDET", "Sil_", "YENI"}) {
        if (auto* d = kart->findChild<QWidget*>(QString::fromLatin1(ad))) {
            d->setEnabled(true);
        }
    }
    denetimOdakla(kart, "YENI");
    denetimMetniYaz(kart, kutu, metin);
    pencereyiOneGetir(kart);
}

void EvrakPenceresi::stokSecicisi(const QString& ad) {
    const QString tur = Cmbİslm->currentText();
    const bool lot = OpLot->isChecked() && politika_->lotRotasi(tur);
    QWidget* secici = pencereYukle(lot ? QStringLiteral("LOTLAR") : QStringLiteral("STOKLIST"));
    if (secici != nullptr) {
        denetimMetniYaz(secici, lot ? "ARATEXT" : "SQLTEXT", ad);
        if (lot) {
            denetimMetniYaz(secici, "TxtFrm", politika_->cagiranKodu());
        }
        if (secici->metaObject()->indexOfMethod("FILTRELE()") >= 0) {
            QMetaObject::invokeMethod(secici, "FILTRELE");
        }
        auto* izgara = secici->findChild<QTableWidget*>(QStringLiteral("GRID1"));
        const QTableWidgetItem* ilk = izgara != nullptr ? izgara->item(0, 1) : nullptr;
        if (ilk != nullptr && !ilk->text().isEmpty()) {
            pencereyiOneGetir(secici);
            return;
        }
        if (izgara == nullptr) {
            // A stand-in picker: it stays in front to say it is not built yet.
            pencereyiOneGetir(secici);
            return;
        }
        pencereyiKapat(secici);
    }
    if (YETKIKONTROL(HizliStokKarti) == YetkiTam) {
        hizliStokKarti("STOKADTEXT", CmbStk->currentText().trimmed());
    }
}

void EvrakPenceresi::stokAdiCoz() {
    const QString ad = TIRNAKTEMIZLE(CmbStk->currentText()).trimmed();
    if (ad.isEmpty()) {
        return;
    }
    try {
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokAdiIle(ad);
        listeyiBosalt(CmbBrm);
        if (!kart) {
            stokSecicisi(CmbStk->currentText().trimmed());
            return;
        }
        TxtStkKd->setText(kart->kod);
        if (!kart->birim1.isEmpty()) {
            CmbBrm->addItem(kart->birim1);
            CmbBrm->setEditText(kart->birim1);
            if (kart->ilkFiyatBirimi && CmbPr->findText(*kart->ilkFiyatBirimi) >= 0) {
                CmbPr->setCurrentIndex(CmbPr->findText(*kart->ilkFiyatBirimi));
            }
        }
        if (!kart->birim2.isEmpty()) {
            CmbBrm->addItem(kart->birim2);
        }
        Cmbİsk->setEditText(CmbTplmİsk->currentText());
        TxtKdv->setText(kart->kdv ? kart->kdv->duzMetin() : QString());
        TxtBrcd->setText(kart->barkod);
        listeyiBosalt(CmbBrmFyt);
        const QString maske =
            model_.maskeler.fiyatMaskesi(CmbPr->currentText()).value_or(model_.maskeler.fiyat);
        for (const auto& fiyat : kart->fiyat) {
            CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(maske));
        }
        CmbBrmFyt->setEditText(QString());
        TxtSid->setText(kart->sid);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::birimSecildi() {
    const QString maske =
        model_.maskeler.fiyatMaskesi(CmbPr->currentText()).value_or(model_.maskeler.fiyat);
    listeyiBosalt(CmbBrmFyt);
    try {
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
        if (!kart) {
            HATAGOSTER(QStringLiteral("3021"));
            return;
        }
        const QString birim = CmbBrm->currentText();
        if (birim == kart->birim2) {
            const std::optional<Ondalik> carpan = kart->carpan;
            for (const auto& fiyat : kart->fiyat) {
                const auto bolum = carpan ? bol(fiyat.value_or(Ondalik()), *carpan) : std::nullopt;
                if (!bolum) {
                    HATAGOSTER(QStringLiteral("11"));
                    return;
                }
                CmbBrmFyt->addItem(bolum->bicimle(maske));
            }
        }
        if (birim == kart->birim1) {
            for (const auto& fiyat : kart->fiyat) {
                CmbBrmFyt->addItem(fiyat.value_or(Ondalik()).bicimle(maske));
            }
        }
        CmbBrmFyt->setEditText(QString());
        if (birim != kart->birim1 && birim != kart->birim2) {
            mesajGoster(QStringLiteral("Seçilen Birim Ürün için Geçerli Değil"));
            CmbBrm->setEditText(kart->birim1);
            return;
        }
        TTRHESAPLA();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void EvrakPenceresi::fiyatOnayla() {
    if (Cmbİsk->currentText().isEmpty()) {
        Cmbİsk->setEditText(QStringLiteral("0"));
    }
    if (Txtİsk->text().isEmpty()) {
        Txtİsk->setText(Ondalik().bicimle(model_.maskeler.tutar));
    }
    const QString metin = CmbBrmFyt->currentText();
    if (!metin.isEmpty()) {
        const std::optional<Ondalik> fiyat = oku(metin);
        if (!fiyat) {
            HATAGOSTER(QStringLiteral("13"));
            return;
        }
        if (const auto maske = model_.maskeler.fiyatMaskesi(CmbPr->currentText())) {
            CmbBrmFyt->setEditText(fiyat->bicimle(*maske));
        }
    }
    TTRHESAPLA();
}

void EvrakPenceresi::fiyatParasiSecildi() {
    const QString para = CmbPr->currentText();
    const QString maske = model_.maskeler.fiyatMaskesi(para).value_or(model_.maskeler.fiyat);
    const QString fiyatMetni = CmbBrmFyt->currentText();
    const std::optional<Ondalik> fiyat = oku(fiyatMetni);
    CmbBrmFyt->clear();
    CmbBrmFyt->setEditText(fiyat ? fiyat->bicimle(maske) : fiyatMetni);
    try {
        if (const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text())) {
            for (int i = 0; i < 3; ++i) {
                if (!kart->fiyatBirimi[i].isEmpty() && kart->fiyatBirimi[i] == para) {
                    CmbBrmFyt->addItem(kart->fiyat[i].value_or(Ondalik()).bicimle(maske));
                }
            }
            CmbBrmFyt->setEditText(fiyat ? fiyat->bicimle(maske) : fiyatMetni);
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    TTRHESAPLA();
}

void EvrakPenceresi::lotBirakildi() {
    const QString metin = TxtLot->text().trimmed();
    if (metin.isEmpty()) {
        return;
    }
    bool tamam = false;
    const long long lot = metin.toLongLong(&tamam);
    if (!tamam) {
        mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz."));
        TxtLot->clear();
        return;
    }
    TxtLot->setText(QString::number(lot));
    try {
        if (const std::optional<QString> kod = evrakverisi::lotStokKodu(lot)) {
            TxtStkKd->setText(*kod);
            TxtStkKd->setFocus(Qt::OtherFocusReason);
            TUSGONDER();
        }
    } catch (const VeriHatasi&) {
        mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz."));
        TxtLot->clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Adding a line

void EvrakPenceresi::VERIEKLE() {
    KydYzdr->setText(QStringLiteral("1"));
    if (pencereYetkisi(this) == YetkiOkuma) {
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
        Cmbİsk->setEditText(sifir);
    }
    if (CmbBrmFyt->currentText().isEmpty()) {
        CmbBrmFyt->setEditText(sifir);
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
        if (!evrakverisi::stokBirimiVar(TxtStkKd->text().trimmed(), CmbBrm->currentText())) {
            mesajGoster(
                QStringLiteral("Lütfen Stok Tanımınızı ve Birim Seçiminizi Kontrol Ediniz."));
            return;
        }
        const std::optional<EvrakStokKarti> kart = evrakverisi::stokSidIle(TxtSid->text());
        const bool cikis = politika_->cikisTuru(tur);
        if (cikis && kart && kart->anaHesap != 0) {
            const std::optional<Ondalik> eldeki = evrakverisi::eldekiMiktar(TxtSid->text());
            if ((!eldeki || *eldeki <= Ondalik()) &&
                !evrakKancalari().soruSor(QStringLiteral("Ürün Stoklarda Yok Devam Edilsin mi?"))) {
                return;
            }
        }
        const QString lot = TxtLot->text().trimmed();
        const bool lotlu = !lot.isEmpty() && lot != QLatin1String("0");
        const bool maliyetli = !lotlu && politika_->birimMaliyetAlir(tur);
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
        const std::optional<Ondalik> oran = oku(Cmbİsk->currentText().trimmed());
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
        k.birimFiyat = kalemBirimFiyati(
            *fiyat, *oran, CmbPr->currentText(), oku(TxtDvzKur->text()).value_or(Ondalik()),
            oku(TxtDvz2Kur->text()).value_or(Ondalik()), OpİskBrm->isChecked(), model_.maskeler);
        k.kdvOrani = oku(TxtKdv->text().trimmed());
        k.iskontoOrani = *oran;
        k.iskonto = iskonto->yuvarla(basamak);
        k.tutar = tutar->yuvarla(basamak);
        k.lotNo = lot;
        k.depo = CmbDp->currentText().trimmed().isEmpty() ? VarsayilanDepo
                                                          : CmbDp->currentText().trimmed();
        k.plasiyer = CmbPlsyr->currentText();

        // The line's cost: goods leaving a lot at the lot's incoming cost, a line without lot
        // by the costing method (never one before: "no method ticked" takes first in, first
        // out); quantities in the first unit on both sides.
        if (lotlu && cikis) {
            k.alisFiyati = lotSatirMaliyeti(lot, *miktar);
        } else if (maliyetli) {
            k.alisFiyati = satirMaliyeti(yontem == MaliyetYontemi::SGIC ? MaliyetYontemi::SGIC
                                                                        : MaliyetYontemi::IGIC)
                               .yuvarla(basamak);
        }
        const std::optional<int> duzenlenen = model_.duzenlenen();
        if (duzenlenen) {
            // A purchase line of a lot keeps the cost it had.
            model_.kalemDegistir(*duzenlenen, k, !lotlu || k.alisFiyati.has_value());
        } else {
            model_.kalemEkle(k);
            GRID2->setRowCount(GRID2->rowCount() + 1);
        }
        model_.duzenlemeyeAl(std::nullopt);
        izgarayiYaz();

        for (QLineEdit* kutu :
             {TxtStkKd, TxtMktr1, Txtİsk, TxtTtr, TxtSid, TxtKdv, TxtRow, TxtLot, TxtBrcd}) {
            kutu->clear();
        }
        CmbStk->setEditText(QString());
        CmbBrmFyt->setEditText(QString());
        Cmbİsk->setEditText(QStringLiteral("0"));
        CmbDp->setEditText(VarsayilanDepo);
        if (!duzenlenen) {
            odakla(TxtStkKd);
        }
        HESAPLA();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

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

void EvrakPenceresi::zincirBagla(QWidget* kutu, QWidget* sonraki, QWidget* onceki) {
    Alan& a = alan(kutu);
    a.sonraki = sonraki;
    a.onceki = onceki;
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
        const QString fiyatMaskesi =
            model_.maskeler.fiyatMaskesi(para).value_or(model_.maskeler.fiyat);
        const QString tutarMaskesi =
            model_.maskeler.tutarMaskesi(para).value_or(model_.maskeler.tutar);
        TxtSid->setText(k.sid);
        TxtStkKd->setText(k.stokKodu);
        CmbStk->setEditText(k.stokAdi);
        TxtMktr1->setText(dolu ? k.miktar.duzMetin() : QString());
        CmbBrm->setEditText(k.birim);
        CmbBrmFyt->setEditText(k.birimFiyat ? k.birimFiyat->bicimle(fiyatMaskesi) : QString());
        CmbPr->setCurrentIndex(CmbPr->findText(ParaYtl));
        TxtKdv->setText(k.kdvOrani ? k.kdvOrani->duzMetin() : QString());
        Cmbİsk->setEditText(dolu ? k.iskontoOrani.duzMetin() : QString());
        Txtİsk->setText(dolu ? k.iskonto.bicimle(model_.maskeler.tutar) : QString());
        TxtTtr->setText(dolu ? k.tutar.bicimle(tutarMaskesi) : QString());
        TxtLot->setText(k.lotNo);
        model_.duzenlemeyeAl(dolu ? std::optional<int>(satir) : std::nullopt);
        duzenlemeyiYaz();
        CmbStk->lineEdit()->setCursorPosition(1);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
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

void EvrakPenceresi::KALEMSIL() {
    KydYzdr->setText(QStringLiteral("1"));
    if (pencereYetkisi(this) == YetkiOkuma) {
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
    // A saved line's postings are voided by the next save, with its cost posting, so closing
    // without saving keeps the document as it was stored.
    model_.kalemSil(satir);
    izgarayiYaz();
    duzenlemeyiYaz();
    mesajGoster(QStringLiteral("Silme İşlemi Tamamlandı."));
    if (model_.kalemSayisi() == 0) {
        Cmbİslm->setEnabled(true);
    }
    HESAPLA();
}

// ---------------------------------------------------------------------------------------------
// New document and save

void EvrakPenceresi::YENI_Click() {
    model_.yeni();
    Cmbİslm->setEnabled(true);
    Cmbİslm->setEditText(QString());
    for (QLineEdit* k : {TxtFtr, TxtFtrNo, TxtAck, TxtRow, TxtStkKd, TxtSid, TxtLot, TxtKdvKyt,
                         TxtPlKyt, TxtIskKyt}) {
        k->clear();
    }
    CmbHspAd->setEditText(QString());
    CmbDp->setEditText(QString());
    CmbStk->setEditText(QString());
    TxtMktr1->setText(QStringLiteral("1"));
    CmbBrm->setEditText(QString());
    CmbBrmFyt->setEditText(QStringLiteral("0,00"));
    TxtKdv->setText(QStringLiteral("0"));
    Cmbİsk->setEditText(QStringLiteral("0"));
    Txtİsk->setText(QStringLiteral("0"));
    TxtTtr->setText(QStringLiteral("0,00"));
    CmbTplmİsk->setEditText(QStringLiteral("0"));
    for (QLineEdit* k : {TxtTplm, TxtİskTplm, TxtAraTplm, TxtKdvTplm, TxtGnTplm}) {
        k->setText(QStringLiteral("0,00"));
    }
    KAYDET->setEnabled(pencereYetkisi(this) != YetkiOkuma);
    BtnYzdr->setEnabled(false);
    GRD1DZN();
    izgarayiYaz();
    KydYzdr->setText(QStringLiteral("0"));
}

void EvrakPenceresi::basligiModeleYaz() {
    EvrakBasligi& b = model_.baslik;
    b.tur = Cmbİslm->currentText();
    b.evrakNo = TxtFtr->text().trimmed();
    b.kayitliNo = TxtFtrNo->text().trimmed();
    b.unvan = CmbHspAd->currentText();
    b.anaHesap = TxtAhs->text();
    b.grup = TxtGrp->text();
    b.hesap = TxtHsp->text();
    b.tarih = tarihOku(DtTrh->text()).value_or(QDate());
    b.vade = tarihOku(DtVade->text()).value_or(QDate());
    b.paraBirimi = CmbPrBrm->currentText();
    b.usdKuru = oku(TxtDvzKur->text()).value_or(Ondalik());
    b.euroKuru = oku(TxtDvz2Kur->text()).value_or(Ondalik());
    b.aciklama = TxtAck->text();
    b.depo = CmbDp->currentText();
    b.plasiyer = CmbPlsyr->currentText();
    b.kdvKayitNo = TxtKdvKyt->text();
    b.plKayitNo = TxtPlKyt->text();
    b.iskKayitNo = TxtIskKyt->text();
    secenekleriAl();
}

void EvrakPenceresi::modeliGoster() {
    const bool eski = yukleniyor_;
    yukleniyor_ = true;
    const EvrakBasligi& b = model_.baslik;
    Cmbİslm->setEditText(b.tur);
    TxtFtr->setText(b.evrakNo);
    TxtFtrNo->setText(b.kayitliNo);
    CmbHspAd->setEditText(b.unvan);
    TxtAhs->setText(b.anaHesap);
    TxtGrp->setText(b.grup);
    TxtHsp->setText(b.hesap);
    DtTrh->setText(tarihMetni(b.tarih));
    DtVade->setText(tarihMetni(b.vade));
    CmbPrBrm->setEditText(b.paraBirimi);
    TxtDvzKur->setText(b.usdKuru.duzMetin());
    TxtDvz2Kur->setText(b.euroKuru.duzMetin());
    TxtAck->setText(b.aciklama);
    CmbDp->setEditText(b.depo);
    CmbPlsyr->setEditText(b.plasiyer);
    TxtKdvKyt->setText(b.kdvKayitNo);
    TxtPlKyt->setText(b.plKayitNo);
    TxtIskKyt->setText(b.iskKayitNo);
    const EvrakSecenekleri s = model_.secenekler;
    OpKdv->setChecked(s.kdvDahil);
    Chİsk->blockSignals(true);
    Chİsk->setChecked(s.genelIskonto);
    Chİsk->blockSignals(false);
    CmbTplmİsk->setEditText(s.genelIskontoOrani.duzMetin());
    OpİskBrm->setChecked(s.iskontoBirimFiyata);
    OpTkst->setChecked(s.taksitli);
    Cmbİslm->setEnabled(model_.kalemSayisi() == 0);
    izgarayiYaz();
    duzenlemeyiYaz();
    HESAPLA();
    yukleniyor_ = eski;
}

void EvrakPenceresi::KAYDET_Click() {
    if (pencereYetkisi(this) == YetkiOkuma) {
        return;
    }
    basligiModeleYaz();
    if (politika_->kaydet(*this)) {
        KydYzdr->setText(QStringLiteral("0"));
    }
}

}  // namespace onm
