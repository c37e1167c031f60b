/*
 * Supplies the parts a list window shares: its frame and buttons, its grid, its account box and
 * the model behind the grid. listePenceresiKur comes first because it creates the main frame on
 * which the buttons and the grid are placed, and sutunlariDuzenle needs a grid that already has
 * its model. The account box carries each account's key beside its title, so a title typed by hand
 * can be turned back into a key. ListeModeli stores the rows page by page and formats a cell only
 * when its text is asked for.
 */
#include "documents/lists/ListeModeli.h"

#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include "admin/PencereParcalari.h"
#include "cash/CiktiPaneli.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/Twip.h"
#include "shell/Tekerlek.h"

namespace onm {
namespace {

// The key travels as three strings in the order ana, grup, id; ogeAnahtari reads them back by
// position, so the two must change together.
QVariant anahtarVerisi(const HesapAnahtari& h) {
    return QStringList{QString::number(h.ana), h.grup, h.id};
}

std::optional<HesapAnahtari> ogeAnahtari(const QComboBox* k, int i) {
    const QStringList a = k->itemData(i).toStringList();
    // An item added without a key, or an index outside the list, yields an empty string list and
    // so no account.
    if (a.size() != 3) {
        return std::nullopt;
    }
    return HesapAnahtari{a[0].toInt(), a[1], a[2]};
}

}  // namespace

void listePenceresiKur(QWidget* pencere, const char* ad, const QString& baslik,
                       const CiktiPaneli& panel, const std::array<const char*, 3>& adlar,
                       const QString& anahtar, Frames*& ana) {
    pencere->setObjectName(QString::fromLatin1(ad));
    pencere->setWindowTitle(baslik);
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(pencere, Kenar::Genislik, 14000);
    twipYaz(pencere, Kenar::Yukseklik, 9000);
    // The panel is built before the main frame because a widget created later lies above its
    // siblings; the other order would leave the panel on top.
    ciktiPaneliKur(pencere, panel,
                   {QStringLiteral("Yazdırma Seçenekleri"), 3000, 2400, PanelBoyu::Genis, adlar[0],
                    adlar[1], adlar[2], anahtar, YaziciKutusu::Tamamlayan},
                   ana);
    ana = cerceve(pencere, "Frames1", baslik, 0, 0, 13985, 8985);
    ana->setAutoFillBackground(true);
}

void listeDugmeleriniKur(QWidget* pencere, Frames* ana, Frames* const& panel,
                         const ListeDugmeleri& d, float araSol) {
    d.ara = dugme(ana, "BtnAra", QString(), araSol, 780, 495, 375);
    d.ara->setIcon(pencere->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    d.ara->setToolTip(QStringLiteral("Ara"));
    d.yazdir = dugme(ana, "BtnYzdr", QStringLiteral("Yazdır"), 10400, 360, 1035);
    d.yardim = dugme(ana, "BtnHelp", QStringLiteral("Yardım"), 11525, 360, 1035);
    d.cik = dugme(ana, "CIK", QStringLiteral("Çıkış"), 12650, 360, 1035);
    d.xxx = dugme(ana, "xxx", QStringLiteral("X"), 12000, 60, 375, 255);
    // The lambda holds a reference to the caller's pointer variable, not a copy of it, so that
    // variable must live as long as the window; a member of the window does, a local would not.
    QObject::connect(d.yazdir, &StyleButon::clicked, pencere, [&panel] { panel->raise(); });
    for (StyleButon* b : {d.cik, d.xxx}) {
        QObject::connect(b, &StyleButon::clicked, pencere, [pencere] { pencereyiKapat(pencere); });
    }
}

QTableView* modelIzgarasi(Frames* ust, ListeModeli* model, float tepe) {
    auto* g = denetim<QTableView>(ust, "GRID1", 240, tepe, 13500, 5000);
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    tekerlekIzgarasiBagla(g);
    return g;
}

void sutunlariDuzenle(QTableView* izgara, const std::vector<ListeSutunu>& sutunlar) {
    for (int c = 0; c < static_cast<int>(sutunlar.size()); ++c) {
        const float en = sutunlar[static_cast<std::size_t>(c)].genislik;
        // Only a width of exactly 0 hides a column; a negative one leaves it visible at the width
        // it already has.
        izgara->setColumnHidden(c, en == 0);
        if (en > 0) {
            izgara->setColumnWidth(c, twipPiksel(en));
        }
    }
}

void hesapListesiniDoldur(QComboBox* kutu,
                          const std::vector<std::pair<QString, HesapAnahtari>>& hesaplar) {
    // The text and the chosen key are taken before clear(), which wipes both.
    const QString metin = kutu->currentText();
    const std::optional<HesapAnahtari> secili = seciliListeHesabi(kutu);
    // Clearing and refilling would otherwise signal index and text changes as if the user had
    // picked another account.
    const QSignalBlocker dur(kutu);
    kutu->clear();
    int sira = -1;
    for (const auto& [ad, anahtar] : hesaplar) {
        // Key and title must both match, so an account renamed since the last fill is not chosen
        // again, though its old title stays in the box as text.
        if (secili && anahtar == *secili && ad == metin) {
            sira = kutu->count();
        }
        kutu->addItem(ad, anahtarVerisi(anahtar));
    }
    // The first item added to an empty box becomes current by itself, so -1 has to be set
    // explicitly when nothing matched. The text is put back afterwards because changing the index
    // replaces it.
    kutu->setCurrentIndex(sira);
    metniGoster(kutu, metin);
}

std::optional<HesapAnahtari> seciliListeHesabi(const QComboBox* k) {
    const QString metin = k->currentText();
    // In an editable box the index can still point at the former item after other text was typed,
    // so it counts only while both texts agree. This also settles a shared title: if items 1 and 4
    // carry it and 4 is current, 4 is the answer; with neither current, none is.
    if (k->currentIndex() >= 0 && k->itemText(k->currentIndex()) == metin) {
        return ogeAnahtari(k, k->currentIndex());
    }
    std::optional<HesapAnahtari> bulunan;
    for (int i = 0; i < k->count(); ++i) {
        if (k->itemText(i) == metin) {
            if (bulunan) {
                return std::nullopt;
            }
            bulunan = ogeAnahtari(k, i);
        }
    }
    return bulunan;
}

// The column list is kept by reference and must outlive the model; kirmizilar holds the column
// indexes that turn red on a row marked eksi.
ListeModeli::ListeModeli(const std::vector<ListeSutunu>& sutunlar, std::set<int> kirmizilar,
                         QObject* ust)
    : QAbstractTableModel(ust), sutunlar_(sutunlar), kirmizilar_(std::move(kirmizilar)) {}

int ListeModeli::rowCount(const QModelIndex& ust) const {
    // With no rows the answer is still 1, so this is not the number of rows read;
    // satirlar().size() is. A valid parent gets 0 because a table has no child rows.
    return ust.isValid() ? 0 : std::max<int>(1, static_cast<int>(satirlar_.size()));
}

int ListeModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(sutunlar_.size());
}

QString ListeModeli::metin(int satir, int sutun) const {
    if (satir < 0 || satir >= static_cast<int>(satirlar_.size()) || sutun < 0 ||
        sutun >= static_cast<int>(sutunlar_.size())) {
        return {};
    }
    const QVariantList& d = satirlar_[static_cast<std::size_t>(satir)].degerler;
    // A row may hold fewer values than there are columns: with 5 values and 7 columns, columns 5
    // and 6 show empty text.
    return sutun < d.size() ? hucreMetni(d[sutun], sutunlar_[static_cast<std::size_t>(sutun)].tur)
                            : QString();
}

QVariant ListeModeli::data(const QModelIndex& yer, int rol) const {
    if (!yer.isValid()) {
        return {};
    }
    const auto sutun = static_cast<std::size_t>(yer.column());
    switch (rol) {
        case Qt::DisplayRole:
            return metin(yer.row(), yer.column());
        case Qt::TextAlignmentRole:
            return static_cast<int>(sutunlar_[sutun].hiza);
        case Qt::ForegroundRole:
            // The row is checked against the stored rows since the blank row of an empty list has
            // index 0 but no entry behind it.
            if (yer.row() < static_cast<int>(satirlar_.size()) &&
                satirlar_[static_cast<std::size_t>(yer.row())].eksi &&
                kirmizilar_.count(yer.column()) != 0) {
                return QBrush(Qt::red);
            }
            return {};
        default:
            return {};
    }
}

QVariant ListeModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= static_cast<int>(sutunlar_.size())) {
        return QAbstractTableModel::headerData(bolum, yon, rol);
    }
    const ListeSutunu& s = sutunlar_[static_cast<std::size_t>(bolum)];
    if (rol == Qt::DisplayRole) {
        return QString::fromUtf8(s.baslik);
    }
    if (rol == Qt::TextAlignmentRole) {
        return static_cast<int>(s.baslikHizasi);
    }
    return {};
}

void ListeModeli::temizle() {
    beginResetModel();
    satirlar_.clear();
    endResetModel();
}

void ListeModeli::ekle(std::vector<ListeSatiri> satirlar) {
    // An empty page must stop here, as it would announce an insertion whose last row lies before
    // its first.
    if (satirlar.empty()) {
        return;
    }
    // The view already counts one row here, so inserting a first page of 50 would make it expect
    // 51 while the model reports 50; a reset makes it count anew.
    if (satirlar_.empty()) {
        // The blank row of the empty list becomes the first row read.
        beginResetModel();
        satirlar_ = std::move(satirlar);
        endResetModel();
        return;
    }
    // With 50 rows held and 20 arriving, the new ones are announced as rows 50 to 69, before the
    // vector grows.
    const int ilk = static_cast<int>(satirlar_.size());
    beginInsertRows({}, ilk, ilk + static_cast<int>(satirlar.size()) - 1);
    std::move(satirlar.begin(), satirlar.end(), std::back_inserter(satirlar_));
    endInsertRows();
}

}  // namespace onm
