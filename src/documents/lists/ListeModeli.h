#pragma once

#include <QAbstractTableModel>
#include <array>
#include <set>
#include <vector>

#include "documents/lists/BelgeListeleri.h"

class QComboBox;
class QTableView;
class QWidget;

namespace onm {

class Frames;
class StyleButon;
class ListeModeli;

struct CiktiPaneli;

// A list window's frame: its name, caption and designed size, the print panel (buttons named
// "Gönder", "Yzc.Kaydet", "Çıkış" as `adlar` gives them, the printer kept under `anahtar`)
// and in front of it the main frame, captioned as the window.
void listePenceresiKur(QWidget* pencere, const char* ad, const QString& baslik,
                       const CiktiPaneli& panel, const std::array<const char*, 3>& adlar,
                       const QString& anahtar, Frames*& ana);

// The buttons of a list window's main frame.
struct ListeDugmeleri {
    StyleButon*& ara;
    StyleButon*& yazdir;
    StyleButon*& yardim;
    StyleButon*& cik;
    StyleButon*& xxx;
};
// Builds them on `ana`: the search (a picture) at `araSol`, "Yazdır" (which brings the print
// panel `panel` forward), "Yardım", "Çıkış" and "X" (which close the window).
void listeDugmeleriniKur(QWidget* pencere, Frames* ana, Frames* const& panel,
                         const ListeDugmeleri& d, float araSol);
// The grid of a list window over its model: whole rows, read-only, a text line high, paged by
// the mouse wheel.
QTableView* modelIzgarasi(Frames* ust, ListeModeli* model, float tepe);
// The columns' widths in twips; a width of 0 hides the column.
void sutunlariDuzenle(QTableView* izgara, const std::vector<ListeSutunu>& sutunlar);

// Fills an account list, each title with its key; the text in the box stays, and so does the
// chosen item when it is still there.
void hesapListesiniDoldur(QComboBox* kutu,
                          const std::vector<std::pair<QString, HesapAnahtari>>& hesaplar);
// The account a list box names: the chosen item while its text is still the box's, else the one
// item of that title. A title that several accounts carry, or none, names no account.
std::optional<HesapAnahtari> seciliListeHesabi(const QComboBox* kutu);

// A list grid's rows as the engine read them, shown through the columns' masks; the rows of a
// "-" document show their sign and amounts red. An empty list keeps one blank row.
class ListeModeli : public QAbstractTableModel {
    Q_OBJECT

  public:
    ListeModeli(const std::vector<ListeSutunu>& sutunlar, std::set<int> kirmizilar,
                QObject* ust = nullptr);

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& yer, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override;

    void temizle();
    // Adds a page read after the earlier ones.
    void ekle(std::vector<ListeSatiri> satirlar);
    const std::vector<ListeSatiri>& satirlar() const { return satirlar_; }
    // The text a cell shows.
    QString metin(int satir, int sutun) const;
    const std::vector<ListeSutunu>& sutunlar() const { return sutunlar_; }

  private:
    const std::vector<ListeSutunu>& sutunlar_;
    std::set<int> kirmizilar_;
    std::vector<ListeSatiri> satirlar_;
};

}  // namespace onm
