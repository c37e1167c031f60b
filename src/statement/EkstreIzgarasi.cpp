/*
 * Feeds the statement grid and opens the document behind a row. The view hands its rows to
 * EkstreModeli, which keeps them as they are and turns a field into text only when a cell is asked
 * for. Headings, widths and alignments arrive separately through duzenle; until then the model
 * gives default headings and no alignments. Model row and vector index are the same number, but an
 * empty statement still counts one blank row. The free functions after the class set up the
 * currency-column boxes and write into another window's named controls, which belgeHedefiniAc
 * combines into one sequence ending with Enter.
 */
#include "statement/EkstreIzgarasi.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QCheckBox>
#include <QDateEdit>
#include <QMouseEvent>

#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"

#include "core/Yetki.h"
#include "platform/format/TurkceMetin.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "shell/FORMAC.h"
#include "shell/Pencereler.h"

namespace onm {
namespace {

constexpr Qt::Alignment Orta = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;
// The sign and the amounts of a credit row.
const QColor Kirmizi = QColor(255, 0, 0);

// A rate has a fixed mask of four decimals, unlike the amounts, whose decimals follow their
// currency.
QString kurYazisi(double kur) {
    return sayiBicimle(kur, QStringLiteral("###,##0.0000"));
}

}  // namespace

// The order must match the numbers in EkstreSutunu, because the model picks texts, colours and
// alignments by column index alone. Widths are in twips, and 0 means hidden: with g.usd false,
// column 8 stays in the model and still yields its text, but duzenle hides it in the view.
std::vector<SutunTanimi> ekstreSutunlari(const DovizGosterimi& g) {
    return {{"Kayit No.", 0, Orta, Orta},
            {"Evrak Kodu", 0, Orta, Orta},
            {"Tarih", 1200, Orta, Orta},
            {"Evrak No.", 1200, Orta, Orta},
            {"Evrak Türü", 2000, Sol, Sol},
            {"Açıklama", 2000, Sol, Sol},
            {"BA", 600, Orta, Orta},
            {"Tutar (YTL)", 1200, Sag, Sol},
            {"Tutar (USD)", g.usd ? 1200.0F : 0, Sag, Sol},
            {"Tutar (EURO)", g.euro ? 1200.0F : 0, Sag, Sol},
            {"Döviz Kuru", 1200, Sag, Sol},
            {"Para Birimi", 1000, Orta, Orta},
            {"Vade Tarihi", 1200, Orta, Orta}};
}

// The statement rows behind the grid, each cell's text made when asked.
class EkstreModeli : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& ust = {}) const override {
        return ust.isValid() ? 0 : satirSayisi();
    }
    int columnCount(const QModelIndex& ust = {}) const override {
        return ust.isValid() ? 0 : EkstreSutunu::Sayi;
    }
    // Cells can be selected but not edited, even though data() also answers the edit role.
    Qt::ItemFlags flags(const QModelIndex& yer) const override {
        return yer.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    // The blank row of an empty statement has no EkstreSatiri behind it, so satir() returns null
    // and the cell stays empty for each role.
    QVariant data(const QModelIndex& yer, int rol) const override {
        const EkstreSatiri* s = satir(yer.row());
        if (s == nullptr || !yer.isValid()) {
            return {};
        }
        const int c = yer.column();
        switch (rol) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return hucreMetni(*s, c);
            case Qt::TextAlignmentRole:
                return c < static_cast<int>(sutunlar_.size())
                           ? QVariant::fromValue(sutunlar_[static_cast<std::size_t>(c)].hucre)
                           : QVariant();
            case Qt::ForegroundRole:
                // Columns 6 to 9 of a credit row turn red, and only while boyali_ is set; the
                // rate, currency and dates keep the normal colour.
                return boyali_ && !s->borc && c >= EkstreSutunu::BA && c <= EkstreSutunu::Euro
                           ? QVariant(QBrush(Kirmizi))
                           : QVariant();
            default:
                return {};
        }
    }

    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override {
        // Before duzenle has run there are no column definitions, so the base class supplies its
        // numbered headings.
        if (yon != Qt::Horizontal || bolum < 0 || bolum >= static_cast<int>(sutunlar_.size())) {
            return QAbstractTableModel::headerData(bolum, yon, rol);
        }
        const SutunTanimi& s = sutunlar_[static_cast<std::size_t>(bolum)];
        if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
            return QString::fromUtf8(s.baslik);
        }
        return rol == Qt::TextAlignmentRole ? QVariant::fromValue(s.baslikHiza) : QVariant();
    }

    void doldur(std::vector<EkstreSatiri> satirlar) {
        // Rows are removed or added only beyond those that stay, as a grid holding its cells
        // does: the rows that stay are rewritten in place.
        const int eski = satirSayisi();
        // Counts as satirSayisi does, with at least one row. Going from an empty statement to one
        // row is therefore 1 to 1: nothing is inserted and the blank row is simply rewritten.
        const int yeni = qMax(1, static_cast<int>(satirlar.size()));
        boyali_ = false;
        if (yeni < eski) {
            // The range is inclusive: shrinking from 5 rows to 3 removes 3 to 4, growing from 3 to
            // 5 inserts 3 to 4. The vector is swapped between the begin and end calls, since the
            // view must find the old row count before and the new one after.
            beginRemoveRows({}, yeni, eski - 1);
            satirlar_ = std::move(satirlar);
            endRemoveRows();
        } else if (yeni > eski) {
            beginInsertRows({}, eski, yeni - 1);
            satirlar_ = std::move(satirlar);
            endInsertRows();
        } else {
            satirlar_ = std::move(satirlar);
        }
        // The rows that stayed hold new contents and may have lost their red, so the whole grid is
        // announced as changed.
        emit dataChanged(index(0, 0), index(yeni - 1, EkstreSutunu::Sayi - 1));
    }

    void duzenle(const std::vector<SutunTanimi>& sutunlar) {
        sutunlar_ = sutunlar;
        emit headerDataChanged(Qt::Horizontal, 0, EkstreSutunu::Sayi - 1);
        emit dataChanged(index(0, 0), index(satirSayisi() - 1, EkstreSutunu::Sayi - 1),
                         {Qt::TextAlignmentRole});
    }

    void alacaklariBoya() {
        boyali_ = true;
        emit dataChanged(index(0, EkstreSutunu::BA), index(satirSayisi() - 1, EkstreSutunu::Euro),
                         {Qt::ForegroundRole});
    }

  private:
    // Never below 1, so the last-row index used in the change signals is always valid.
    int satirSayisi() const { return qMax(1, static_cast<int>(satirlar_.size())); }
    const EkstreSatiri* satir(int r) const {
        return r >= 0 && r < static_cast<int>(satirlar_.size())
                   ? &satirlar_[static_cast<std::size_t>(r)]
                   : nullptr;
    }

    static QString hucreMetni(const EkstreSatiri& s, int sutun) {
        switch (sutun) {
            case EkstreSutunu::KayitNo:
                return QString::number(s.kayitNo);
            case EkstreSutunu::EvrakKodu:
                return QString::number(s.evrakKodu);
            case EkstreSutunu::Tarih:
                return tarihYazisi(s.tarih);
            case EkstreSutunu::EvrakNo:
                return s.evrakNo;
            case EkstreSutunu::EvrakTuru:
                return s.evrakTuru;
            case EkstreSutunu::Aciklama:
                return s.aciklama;
            case EkstreSutunu::BA:
                return s.isaret();
            case EkstreSutunu::Ytl:
                return tutarMetni(s.ytl, Doviz::Ytl);
            case EkstreSutunu::Usd:
                return tutarMetni(s.usd, Doviz::Usd);
            case EkstreSutunu::Euro:
                return tutarMetni(s.euro, Doviz::Euro);
            case EkstreSutunu::Kur:
                return kurYazisi(s.kur);
            case EkstreSutunu::Dvz:
                return s.dvz;
            case EkstreSutunu::Vade:
                return tarihYazisi(s.vade);
            default:
                return {};
        }
    }

    // May be empty while rowCount() says 1; reach it through satir(), which checks the index.
    std::vector<EkstreSatiri> satirlar_;
    std::vector<SutunTanimi> sutunlar_;
    bool boyali_ = false;
};

// The model is a child of the view and is deleted with it. Double-clicks are passed on as plain
// row and column numbers, so listeners need no model index.
EkstreIzgarasi::EkstreIzgarasi(QWidget* ust) : QTableView(ust), model_(new EkstreModeli(this)) {
    setModel(model_);
    izgaraDavranisiniKur(this);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& yer) { emit cellDoubleClicked(yer.row(), yer.column()); });
}

void EkstreIzgarasi::doldur(std::vector<EkstreSatiri> satirlar) {
    model_->doldur(std::move(satirlar));
}

void EkstreIzgarasi::duzenle(const std::vector<SutunTanimi>& sutunlar) {
    model_->duzenle(sutunlar);
    for (int c = 0; c < static_cast<int>(sutunlar.size()); ++c) {
        const float genislik = sutunlar[static_cast<std::size_t>(c)].genislik;
        // Hiding is decided anew on each call, so a currency column comes back when its setting is
        // turned on; a hidden column gets no width.
        setColumnHidden(c, genislik <= 0);
        if (genislik > 0) {
            setColumnWidth(c, twipPiksel(genislik));
        }
    }
}

void EkstreIzgarasi::alacaklariBoya() {
    model_->alacaklariBoya();
}

// An index outside the grid, like a cell of the blank row, gives an empty text.
QString EkstreIzgarasi::metin(int satir, int sutun) const {
    return model_->index(satir, sutun).data().toString();
}

// Gives 1 for a statement without rows, so it can't tell an empty statement from one with a single
// row.
int EkstreIzgarasi::rowCount() const {
    return model_->rowCount();
}

int EkstreIzgarasi::columnCount() const {
    return model_->columnCount();
}

// -1 when no cell is current.
int EkstreIzgarasi::currentRow() const {
    return currentIndex().row();
}

int EkstreIzgarasi::currentColumn() const {
    return currentIndex().column();
}

void EkstreIzgarasi::setCurrentCell(int satir, int sutun) {
    setCurrentIndex(model_->index(satir, sutun));
}

// The signal goes out last, after the base class and basilanHucreyiSec have handled the press, and
// carries the position in screen coordinates.
void EkstreIzgarasi::mousePressEvent(QMouseEvent* olay) {
    QTableView::mousePressEvent(olay);
    basilanHucreyiSec(this, olay);
    if (olay->button() == Qt::RightButton) {
        emit sagBasildi(olay->globalPosition().toPoint());
    }
}

void dovizSecenekleriniKur(QCheckBox* usd, QCheckBox* euro) {
    // A failed read is reported and leaves the ticks as they were; the rights check below still
    // decides whether the boxes are enabled.
    try {
        const DovizGosterimi g =
            dovizGosterimiOku(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket));
        usd->setChecked(g.usd);
        euro->setChecked(g.euro);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
    // The company-wide setting changes only for a user who may write the company settings.
    const bool ayarYazar = YETKIKONTROL(QStringLiteral("SIRKETBILGILERI")) == YetkiTam;
    usd->setEnabled(ayarYazar);
    euro->setEnabled(ayarYazar);
}

bool dovizSeceneginiYaz(QCheckBox* kutu, int hangisi, bool goster) {
    try {
        // The right is asked for again at the moment of writing instead of relying on the box
        // having been disabled earlier.
        if (YETKIKONTROL(QStringLiteral("SIRKETBILGILERI")) != YetkiTam) {
            mesajGoster(YetkiYokMesaji);
            kutu->setChecked(!goster);
            return false;
        }
        dovizGosterimiYaz(Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket), hangisi,
                          goster);
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
    return true;
}

// An invalid date, such as that of a line without a due date, shows as an empty cell.
QString tarihYazisi(const QDate& t) {
    return t.isValid() ? tarihMetni(t) : QString();
}

// A window without a date box of that name is left as it is; kilitle likewise ignores a missing
// control.
void tarihYaz(QWidget* w, const char* ad, const QDate& t) {
    if (auto* d = w->findChild<QDateEdit*>(QString::fromUtf8(ad))) {
        d->setDate(t);
    }
}

void kilitle(QWidget* w, const char* ad) {
    if (auto* d = w->findChild<QWidget*>(QString::fromUtf8(ad))) {
        d->setEnabled(false);
    }
}

// The focus has to move first, because the key press is sent without naming a receiver.
void anahtarGonder(QWidget* w, const char* kutu) {
    denetimOdakla(w, kutu);
    TUSGONDER();
}

void hesabiYaz(QWidget* w, const CariHesap& h) {
    denetimMetniYaz(w, "TxtAhs", h.ana);
    denetimMetniYaz(w, "TxtHsp", h.id);
    denetimMetniYaz(w, "TxtGrp", h.grup);
}

void hesabiNumarayaYaz(QWidget* w, const char* numaraKutusu, const CariHesap& h) {
    denetimOdakla(w, numaraKutusu);
    hesabiYaz(w, h);
}

// Fills the opened window in a fixed order: focus and account, then the key, then presets, and
// Enter last, so that the window reacts to the key with its other boxes already filled. If FORMAC
// gives no window, nothing is written.
void belgeHedefiniAc(const BelgeHedefi& h, const CariHesap& hesap) {
    const Acilis acilis = FORMAC(h.pencere, h.pencere, AcmaCesidi::UcDugme);
    if (!acilis) {
        return;
    }
    QWidget* w = acilis.pencere;
    if (acilis.cevap == YetkiOkuma && h.okumadaAnahtarYok) {
        return;
    }
    if (h.hesapKopyala) {
        hesabiNumarayaYaz(w, h.anahtarKutusu, hesap);
        denetimMetniYaz(w, "TxtFtr", h.anahtar);
    } else {
        denetimOdakla(w, h.anahtarKutusu);
    }
    if (h.turKilitli) {
        // This name has the dotted capital İ, while the cash window's combo below is spelled with
        // a plain I. findChild compares names exactly, so the two can't be interchanged.
        kilitle(w, "Cmbİslm");
    }
    denetimMetniYaz(w, h.anahtarKutusu, h.anahtar);
    if (!h.islemOnAyari.isEmpty()) {
        denetimMetniYaz(w, "CmbIslm", h.islemOnAyari);
    }
    // A target may carry a date for another window too; only the journal window gets it written.
    if (h.tarih.isValid() && h.pencere == QLatin1String("DIGERHESAPISLEMLERI")) {
        tarihYaz(w, "DtTrh", h.tarih);
    }
    anahtarGonder(w, h.anahtarKutusu);
}

}  // namespace onm
