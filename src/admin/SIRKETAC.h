#pragma once

#include <QPointer>
#include <QWidget>

#include "admin/SirketIslemleri.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

inline const QString SirketKaydedildi = QStringLiteral("Kayıt İşlemi Tamamlandı.");
inline const QString SirketSilmeOnayi =
    QStringLiteral("Seçilen Şirket silinecektir. Devam Edilsin mi?");
inline const QString SirketSilindi = QStringLiteral("Silme İşlemi Tamamlandı.");

// The company window: creates, edits and deletes companies. A completed save closes it and
// shows the login window again, so that the user logs into the saved company.
class SIRKETAC : public QWidget {
    Q_OBJECT

  public:
    SIRKETAC();
    ~SIRKETAC() override;

    // Opens the one company window (or brings it to the front), with its buttons enabled.
    static SIRKETAC* ac();
    static SIRKETAC* acik();

    // Read-only (2): "Yeni", "Kaydet" and "Sil" disabled.
    void yetkiUygula(int cevap);

    Frames* Frames1 = nullptr;
    QLineEdit* CODETEXT = nullptr;
    QLineEdit* ADTEXT = nullptr;
    QLineEdit* ADRTEXT = nullptr;
    QComboBox* ILCOMBO = nullptr;
    QLineEdit* VDTEXT = nullptr;
    QLineEdit* VNTEXT = nullptr;
    QLineEdit* TxtTel = nullptr;
    QLineEdit* TxtFax = nullptr;
    QLineEdit* TxtEmail = nullptr;
    QLineEdit* TxtWeb = nullptr;
    QComboBox* DONEMCOMBO = nullptr;
    QLabel* LOGO = nullptr;
    QLineEdit* Text1 = nullptr;  // the code of the company shown; empty for a new one
    StyleButon* YENI = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* Sil_ = nullptr;
    StyleButon* CIK = nullptr;
    StyleButon* StyleButon2 = nullptr;  // "Yardım"
    StyleButon* StyleButon1 = nullptr;  // "Bul"
    StyleButon* xxx = nullptr;
    QLabel* Image1 = nullptr;  // drag surface
    // The picture chosen since the window opened or "Yeni"; empty when none.
    QString SecilenLogo;
    // The file name the picture dialog holds.
    QString LOGOAC;

    bool Load();
    // Every activation: the code box takes the open company when empty, then loads.
    void Activate();
    // Enter in the code box: the record of the company shown (Text1), else of the open one.
    void kodYukle();
    void LOGO_Click();
    void YENI_Click();
    void KAYDET_Click();
    void Sil__Click();
    void StyleButon1_Click();
    // The company list's hand-over: the chosen company's record, shown for editing.
    void sirketGoster(const QString& kod, const SirketKaydi& kayit);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    // The login again after the window is done: the main window waits behind it while no
    // company is open.
    void girisineDon();
    // "Çıkış" and the close button.
    void kapat();
    void resimGoster(const QString& dosya);
    void kaydiGoster(const QString& kod, const SirketKaydi& kayit);

    // The version of the shown company's record as loaded or last saved: a save or delete
    // over another administrator's change since is refused.
    QString surum_;
    static QPointer<SIRKETAC> ornek_;
};

}  // namespace onm
