#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "shell/Yerlesim.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QMdiArea;

namespace onm {

class Frames;
class StyleButon;

inline const QString YenilikDosyasi = QStringLiteral("u_news.ke");

// The items of the what's-new text, read as comma-delimited items: an item ends at a comma or
// at the end of a line, blanks around it dropped; an item in double quotes may hold commas and
// line ends and comes without its quotes. Blank lines give no item. None when a quote is never
// closed.
std::optional<QStringList> yenilikOgeleri(const QString& metin);

// The what's-new window: lists the program folder's what's-new file after a login, and
// deletes the file when the user closes it with "Sonraki Açılışta Göster" cleared.
class YENILIKLER : public QWidget {
    Q_OBJECT

  public:
    explicit YENILIKLER(QWidget* ust = nullptr);
    ~YENILIKLER() override;

    // The login's load: opens the window in the area unless one is open already. Answers the
    // open window, or none when the file could not be read (nothing shown, nothing said).
    static YENILIKLER* yukle(QMdiArea* alan = cocukPencereAlani());
    static YENILIKLER* acik();

    Frames* Frames1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* ChSilme = nullptr;
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;

  protected:
    void closeEvent(QCloseEvent* olay) override;

  private:
    bool Load();
    void Unload();

    QString dosya_;
    bool bosaltildi_ = false;
};

}  // namespace onm
