#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace onm {

// Asks a user who has no password yet for one, typed twice.
class YeniSifre : public QDialog {
    Q_OBJECT

  public:
    explicit YeniSifre(QWidget* ust = nullptr);

    // The accepted password, or nothing when the user gave up.
    static std::optional<QString> iste();

    QLineEdit* TxtSifre = nullptr;
    QLineEdit* TxtTekrar = nullptr;

  private:
    void onayla();
    QString kabul_;
};

}  // namespace onm
