/*
 * Lets the user pick a stock card or a lot from a list and hands the choice to an entry window.
 * The base class builds the frame, grid and model, and its event filter turns keys typed in the
 * grid into calls of tusBasildi. That method either edits the search box and runs FILTRELE, which
 * gives the model a new reader and lays out the columns, or runs sec, which writes the current
 * line's code into the target's boxes. The hidden TxtFrm carries the code of the target window, so
 * the caller has to fill it before a choice is made; the two stock pickers have a fallback when it
 * is empty.
 */
#include "stock/StokSecicileri.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "admin/PencereParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Kodlar.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/StyleButon.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"
#include "stock/StokKartIslemleri.h"

namespace onm {
namespace {

// Serves as the heading of column 0 and as the value both stock pickers refuse as a choice, so the
// two uses must stay the same text.
const QString BaslikKodu = QStringLiteral("Stok Kodu");

// The window a stock picker serves, by the entry-window code.
QString girisPenceresi(const QString& kod) {
    if (kod == AktifGirisFormuKodu::StokKarti()) {
        return QStringLiteral("STOKKART");
    }
    if (kod == AktifGirisFormuKodu::Fatura()) {
        return QStringLiteral("FATURA");
    }
    if (kod == AktifGirisFormuKodu::Irsaliye()) {
        return QStringLiteral("IRSALIYE");
    }
    if (kod == AktifGirisFormuKodu::Siparis()) {
        return QStringLiteral("SIPARIS");
    }
    if (kod == AktifGirisFormuKodu::HizliSatis()) {
        return QStringLiteral("HIZLISATIS");
    }
    // An unknown or empty code gives an empty name, which callers must test: STOKLIST::sec then
    // gives up, while STOKLISTKISA::sec looks for a visible window instead.
    return QString();
}

// A window that is open but hidden counts as absent here, unlike with acikPencere alone.
QWidget* gorunurPencere(const QString& ad) {
    QWidget* p = acikPencere(ad);
    return p != nullptr && p->isVisible() ? p : nullptr;
}

}  // namespace

// Measures are in twips and follow from en and boy. For 9735 by 5775 the grid spans 120 to 9615
// across and 480 to 5175 down, which leaves the strip below it for the search box the derived
// constructor adds; the X button starts at 9240 and ends at 9615, flush with the grid.
SeciciPenceresi::SeciciPenceresi(const char* ad, const QString& baslik,
                                 const QString& cerceveBasligi, float en, float boy) {
    setObjectName(QString::fromLatin1(ad));
    setWindowTitle(baslik);
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, en);
    twipYaz(this, Kenar::Yukseklik, boy);
    Frames1 = cerceve(this, "Frames1", cerceveBasligi, 0, 0, en, boy);
    Image1 = surukleResmi(Frames1, this, "Image1", 0, 0, en, boy);
    Image1->installEventFilter(this);
    xxx = dugme(Frames1, "xxx", QStringLiteral("X"), en - 495, 90, 375, 255);
    GRID1 = denetim<QTableView>(Frames1, "GRID1", 120, 480, en - 240, boy - 1080);
    GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
    GRID1->verticalHeader()->hide();
    GRID1->installEventFilter(this);
    model_ = new SayfaliModel(this);
    // Pages read while the grid scrolls fail outside the try blocks around FILTRELE, so the model
    // needs its own way to show an error.
    model_->hataBildiricisi([](const VeriHatasi& hata) { HATAGOSTER(hata); });
    GRID1->setModel(model_);
    TxtFrm = kutu(Frames1, "TxtFrm", 0, 0, 100);
    TxtFrm->hide();
    connect(xxx, &StyleButon::clicked, this, [this] { pencereyiKapat(this); });
    connect(GRID1, &QTableView::clicked, this, [this] { tiklandi(); });
}

SeciciPenceresi::~SeciciPenceresi() = default;

// Shifts by one between the caller's rows and the model's: with 3 rows loaded, satir 3 reads model
// row 2 and satir 4 gives an empty string.
QString SeciciPenceresi::hucre(int satir, int sutun) const {
    if (satir == 0) {
        return model_->headerData(sutun, Qt::Horizontal).toString();
    }
    if (satir > model_->rowCount() || sutun >= model_->columnCount()) {
        return QString();
    }
    return model_->data(model_->index(satir - 1, sutun)).toString();
}

void SeciciPenceresi::tekerlekleKaydir() {
    tekerlekIzgarasiBagla(GRID1);
    etkinlesinceCalistir(this, [this] { tekerlegeBaglan(); });
}

// Calls the derived window's FILTRELE, so it belongs in Load: while the base constructor runs, the
// override cannot be reached yet.
void SeciciPenceresi::listeyiDoldur() {
    try {
        FILTRELE();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

void SeciciPenceresi::tekerlegeBaglan() {
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
}

void SeciciPenceresi::listele(const SeciciSorgusu& sorgu) {
    listele(sorguSayfalari(sorgu));
}

void SeciciPenceresi::listele(SayfaliModel::Okuyucu okuyucu) {
    // The rows come as the grid scrolls to them: a keystroke costs the first page only.
    model_->yukle(std::move(okuyucu));
}

// Works on the columns the model has at that moment, which is why FILTRELE calls DZN after
// listele. A column is shown only with both a heading and a width above 0; value(i) gives 0 past
// the end of the widths. The stock picker passes six headings for seven columns, so index 6 (SID2)
// is hidden.
void SeciciPenceresi::sutunlar(const QStringList& basliklar, const QList<float>& genislikler) {
    for (int i = 0; i < model_->columnCount(); ++i) {
        const bool gorunur = i < basliklar.size() && genislikler.value(i) > 0;
        GRID1->setColumnHidden(i, !gorunur);
        if (i < basliklar.size()) {
            model_->setHeaderData(i, Qt::Horizontal, basliklar[i]);
        }
        if (gorunur) {
            GRID1->setColumnWidth(i, twipPiksel(genislikler[i]));
        }
    }
}

// Goes by the current row, not the clicked cell, so a click in any column still yields the code.
// Hidden columns can be read too.
QString SeciciPenceresi::secili(int sutun) const {
    const QModelIndex i = GRID1->currentIndex();
    if (!i.isValid()) {
        return QString();
    }
    return model_->data(model_->index(i.row(), sutun)).toString();
}

bool SeciciPenceresi::aramayaEkle(int tus, const QString& metin) {
    QLineEdit* kutu = aramaKutusu();
    if (tus == Qt::Key_Backspace) {
        // The lower bound of 0 matters for an empty box, as left(-1) would mean the whole text.
        kutu->setText(kutu->text().left(std::max<qsizetype>(0, kutu->text().size() - 1)));
        return true;
    }
    // Arrow and modifier keys bring no text, and codes below 32, such as Enter (13) and Esc (27),
    // are not added to the search.
    if (!metin.isEmpty() && metin.at(0).unicode() >= 32) {
        kutu->setText(kutu->text() + metin);
        return true;
    }
    return false;
}

// The text is written before Enter is queued, so the box's handler finds the new code. Without a
// child of that name no key is sent. The event must come from the heap, because Qt's queue deletes
// it after delivery.
void SeciciPenceresi::enterIleVer(QWidget* hedef, const char* kutu, const QString& kod) {
    denetimMetniYaz(hedef, kutu, kod);
    denetimOdakla(hedef, kutu);
    if (auto* k = hedef->findChild<QWidget*>(QString::fromLatin1(kutu))) {
        // Queued: the target's own Enter runs after this handler, as a typed key would.
        QCoreApplication::postEvent(k, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                     Qt::NoModifier, QStringLiteral("\r")));
    }
}

bool SeciciPenceresi::hizliKartAc() {
    // A missing answer counts as no right, and anything short of the full right stops here with a
    // message.
    if (YETKIKONTROL(QStringLiteral("HIZLISTOKKARTTANIM")).value_or(YetkiYok) != YetkiTam) {
        mesajGoster(StokMesaji::IslemIcinYetkiYok);
        return false;
    }
    QWidget* kart = pencereYukle(QStringLiteral("HIZLISTOKKARTTANIM"));
    if (kart == nullptr) {
        return false;
    }
    yetkiIsaretle(kart, YetkiTam);
    pencereyiOneGetir(kart);
    denetimOdakla(kart, "YENI");
    // The text already typed in the invoice's CmbStk becomes the name on the new card, so it need
    // not be typed twice.
    if (QWidget* fatura = gorunurPencere(QStringLiteral("FATURA"))) {
        denetimMetniYaz(kart, "STOKADTEXT", denetimMetni(fatura, "CmbStk").trimmed());
    }
    return true;
}

// Returning false leaves a key to the grid, returning true keeps it from the grid, whose own
// type-to-find would otherwise move the current line. The catch stands here because an exception
// must not leave a Qt event handler.
bool SeciciPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == GRID1 && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        // Arrows and paging move in the list as usual; every other key is the search's.
        switch (tus->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Tab:
                return false;
            default:
                break;
        }
        try {
            tusBasildi(tus->key(), tus->text());
        } catch (const VeriHatasi& hata) {
            HATAGOSTER(hata);
        }
        return true;
    }
    // A press on the picture or the search box puts the focus back on the grid, the only place
    // where typed keys are handled.
    if (olay->type() == QEvent::MouseButtonPress && nesne != GRID1 && nesne != GRID1->viewport()) {
        GRID1->setFocus(Qt::MouseFocusReason);
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- the stock picker ---------------------------------------------------------------------

STOKLIST::STOKLIST()
    : SeciciPenceresi("STOKLIST", QStringLiteral("Stok Kart Listesi"),
                      QStringLiteral("Stok Kart Listesi"), 9735, 5775) {
    SQLTEXT = kutu(Frames1, "SQLTEXT", 120, 5280, 8520, 0, 360);
    // Disabled, the box cannot take the focus from the grid, yet setText still changes what it
    // shows.
    SQLTEXT->setEnabled(false);
    SQLTEXT->installEventFilter(this);
    BtnYeni = dugme(Frames1, "BtnYeni", QStringLiteral("Yeni"), 8760, 5280, 855, 375);
    connect(BtnYeni, &StyleButon::clicked, this, [this] { hizliKartAc(); });
    tekerlekleKaydir();
}

// False means the period check failed and nothing was read. A failed read is only shown; the
// picker still opens and Load returns true.
bool STOKLIST::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlegeBaglan();
    FORMBOYUTLA(objectName(), this);
    listeyiDoldur();
    return true;
}

void STOKLIST::FILTRELE() {
    // The cleaned text goes back into the box, so the user sees exactly what was searched.
    SQLTEXT->setText(TIRNAKTEMIZLE(SQLTEXT->text()));
    listele(stokListesiSayfalari(SQLTEXT->text()));
    DZN();
}

void STOKLIST::DZN() {
    sutunlar(
        {BaslikKodu, QStringLiteral("Stok Adı"), QStringLiteral("Grup Adı"),
         QStringLiteral("Mevcut Stok"), QStringLiteral("Birim"), QStringLiteral("Ort.Alış Fyt.")},
        {1000, 3000, 1000, 1200, 600, 1200});
}

void STOKLIST::tusBasildi(int tus, const QString& metin) {
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        sec();
        return;
    }
    // Every other key, Esc and control keys included, searches again with the text as it is.
    aramayaEkle(tus, metin);
    FILTRELE();
}

// Works in two ways. The stock card gets the code and a queued Enter; the document windows get the
// code and a direct call of their look-up. An empty code is passed on to the stock card only, the
// others answer it with the not-found message.
void STOKLIST::sec() {
    // The window that opened the picker, else the entry window last activated.
    const QString kod = TxtFrm->text().isEmpty() ? oturum().AktifGirisFormu : TxtFrm->text();
    const QString hedefAdi = girisPenceresi(kod);
    if (hedefAdi.isEmpty()) {
        return;
    }
    // A copy taken before the window closes; the steps after pencereyiKapat use only this and
    // hedef, not the grid.
    const QString c = secili();
    const bool stokKarti = kod == AktifGirisFormuKodu::StokKarti();
    if (c == BaslikKodu || (!stokKarti && c.isEmpty())) {
        mesajGoster(KayitBulunamadi);
        return;
    }
    QWidget* hedef = acikPencere(hedefAdi);
    if (hedef == nullptr) {
        return;
    }
    if (stokKarti) {
        enterIleVer(hedef, "STOKKODTEXT", c);
        pencereyiKapat(this);
        return;
    }
    // The list closes first and the document comes forward, so that the focus its look-up
    // gives (the quantity) is not taken back by the window that becomes active next.
    pencereyiKapat(this);
    pencereyiOneGetir(hedef);
    denetimMetniYaz(hedef, "TxtStkKd", c);
    denetimOdakla(hedef, "TxtStkKd");
    // The method is found by name at run time, so the target must declare STKARA as a slot or
    // invokable; a renamed one would fail without a compile error.
    QMetaObject::invokeMethod(hedef, "STKARA");
}

// ---- the short stock picker ---------------------------------------------------------------

STOKLISTKISA::STOKLISTKISA()
    : SeciciPenceresi("STOKLISTKISA", QStringLiteral("Stok Kart Listesi"),
                      QStringLiteral("Stok Kart Listesi"), 9735, 5775) {
    SQLTEXT = kutu(Frames1, "SQLTEXT", 120, 5280, 8520, 0, 360);
    SQLTEXT->setEnabled(false);
    SQLTEXT->installEventFilter(this);
    BtnYeni = dugme(Frames1, "BtnYeni", QStringLiteral("Yeni"), 8760, 5280, 855, 375);
    connect(BtnYeni, &StyleButon::clicked, this, [this] {
        // Closes only once the quick card is really open; without the right, or if the card fails
        // to load, the picker stays.
        if (hizliKartAc()) {
            pencereyiKapat(this);
        }
    });
}

bool STOKLISTKISA::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    FORMBOYUTLA(objectName(), this);
    // Beside a visible invoice or IRSALIYE window the picker offers the new-card button and starts
    // without reading; the first search key fills the list. Otherwise the button is hidden and the
    // list is read at once.
    const bool belgeAcik = gorunurPencere(QStringLiteral("FATURA")) != nullptr ||
                           gorunurPencere(QStringLiteral("IRSALIYE")) != nullptr;
    BtnYeni->setVisible(belgeAcik);
    if (!belgeAcik) {
        listeyiDoldur();
    }
    return true;
}

void STOKLISTKISA::FILTRELE() {
    // Trims only the text passed to the query. A space typed between words stays in the box: "ab "
    // searches for "ab", and the next key makes it "ab c".
    listele(kisaListeSorgusu(TIRNAKTEMIZLE(SQLTEXT->text()).trimmed()));
    DZN();
}

void STOKLISTKISA::DZN() {
    sutunlar({BaslikKodu, QStringLiteral("Stok Adı"), QStringLiteral("Grup Kodu"),
              QStringLiteral("Grup Adı"), QStringLiteral("Mevcut Stok"), QStringLiteral("Birim")},
             {1000, 3000, 1000, 1200, 1200, 600});
}

void STOKLISTKISA::tusBasildi(int tus, const QString& metin) {
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        sec(false);
        return;
    }
    // Esc closes this picker, whereas in STOKLIST it only repeats the search.
    if (tus == Qt::Key_Escape) {
        pencereyiKapat(this);
        return;
    }
    aramayaEkle(tus, metin);
    FILTRELE();
}

// Prefers the window named by TxtFrm, but only if it is visible. Otherwise the first visible one
// in the order wins: with just SIPARIS and IRSALIYE showing, a click goes to SIPARIS and Enter to
// IRSALIYE.
void STOKLISTKISA::sec(bool tiklama) {
    QWidget* hedef = nullptr;
    QString hedefAdi = girisPenceresi(TxtFrm->text());
    if (!hedefAdi.isEmpty()) {
        hedef = gorunurPencere(hedefAdi);
    }
    if (hedef == nullptr) {
        const QStringList sira =
            tiklama ? QStringList{"STOKKART", "FATURA", "SIPARIS", "IRSALIYE", "HIZLISATIS"}
                    : QStringList{"STOKKART", "FATURA", "IRSALIYE", "SIPARIS", "HIZLISATIS"};
        for (const QString& ad : sira) {
            if ((hedef = gorunurPencere(ad)) != nullptr) {
                // The name has to follow the window found, since it decides below which box
                // receives the code.
                hedefAdi = ad;
                break;
            }
        }
    }
    if (hedef == nullptr) {
        // With no window to receive the choice, Enter reads the list again and a click does
        // nothing.
        if (!tiklama) {
            FILTRELE();
        }
        return;
    }
    const QString c = secili();
    const bool stokKarti = hedefAdi == QLatin1String("STOKKART");
    if (c == BaslikKodu || (!stokKarti && c.isEmpty())) {
        mesajGoster(KayitBulunamadi);
        return;
    }
    enterIleVer(hedef, stokKarti ? "STOKKODTEXT" : "TxtStkKd", c);
    pencereyiKapat(this);
}

// ---- the lot picker -----------------------------------------------------------------------

LOTLAR::LOTLAR()
    : SeciciPenceresi("LOTLAR", QStringLiteral("LOTLAR"), QStringLiteral("Lot Listesi"), 6855,
                      4935) {
    ARATEXT = kutu(Frames1, "ARATEXT", 120, 4440, 6615, 0, 315);
    ARATEXT->setEnabled(false);
    ARATEXT->installEventFilter(this);
    tekerlekleKaydir();
}

bool LOTLAR::Load() {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlegeBaglan();
    // FILTRELE can throw on a failed read; caught here, the error is shown and the window is still
    // sized and opened.
    try {
        FILTRELE();
        DZN();
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    FORMBOYUTLA(objectName(), this);
    return true;
}

void LOTLAR::FILTRELE() {
    ARATEXT->setText(TIRNAKTEMIZLE(ARATEXT->text()).trimmed());
    listele(lotSorgusu(ARATEXT->text()));
    DZN();
}

// The SID column has width 0 and is hidden but keeps its place, so the stock code stays at index
// 2, where sec reads it.
void LOTLAR::DZN() {
    sutunlar({QStringLiteral("Lot No."), QStringLiteral("SID"), QStringLiteral("Stok Kod"),
              QStringLiteral("Stok Adı"), QStringLiteral("Miktar"), QStringLiteral("Birim")},
             {800, 0, 1000, 2500, 800, 800});
}

void LOTLAR::tusBasildi(int tus, const QString& metin) {
    // sec runs only for Enter. When it finds no window the key falls through: its text is not
    // added, and the list is read again.
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && sec()) {
        return;
    }
    aramayaEkle(tus, metin);
    FILTRELE();
}

// Compares with the CagiranForm codes, not the entry-window codes girisPenceresi knows, and has no
// stock card among its targets.
bool LOTLAR::sec() {
    const QString kod = TxtFrm->text();
    QString hedefAdi;
    if (kod == CagiranForm::Fatura()) {
        hedefAdi = QStringLiteral("FATURA");
    } else if (kod == CagiranForm::Irsaliye()) {
        hedefAdi = QStringLiteral("IRSALIYE");
    } else if (kod == CagiranForm::Siparis()) {
        hedefAdi = QStringLiteral("SIPARIS");
    } else if (kod == CagiranForm::HizliSatis()) {
        hedefAdi = QStringLiteral("HIZLISATIS");
    }
    // A caller that has closed since takes nothing; the picker stays.
    QWidget* hedef = hedefAdi.isEmpty() ? nullptr : acikPencere(hedefAdi);
    if (hedef == nullptr) {
        return false;
    }
    // The lot is written first, so it is already in place when the queued Enter makes the target
    // handle the stock code.
    denetimMetniYaz(hedef, "TxtLot", secili(0));
    enterIleVer(hedef, "TxtStkKd", secili(2));
    pencereyiKapat(this);
    return true;
}

}  // namespace onm
