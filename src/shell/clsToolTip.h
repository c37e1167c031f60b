#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace onm {

class ToolTipPenceresi;

// Tip texts for the controls of a window, with the tip colours, delays, margins, maximum
// width and an optional header line, on top of Qt's tooltips. Every member that needs the tip
// window does nothing, or answers 0, false or empty, until `Create` has made it.
class clsToolTip {
  public:
    enum Gecikme { Otomatik = 0, Yeniden = 1, Kaybolma = 2, Ilk = 3 };
    enum Kenar { Sol = 0, Ust = 1, Sag = 2, Alt = 3 };

    clsToolTip();
    ~clsToolTip();
    clsToolTip(const clsToolTip&) = delete;
    clsToolTip& operator=(const clsToolTip&) = delete;

    // Makes the tip window for the parent window once; true when it exists.
    bool Create(QWidget* ust);
    quintptr hWnd() const;
    quintptr ToolTipHandle() const { return hWnd(); }

    // Registers a control with its text once; false for a second time or without a window.
    bool AddTool(QWidget* denetim, const QString& metin);
    bool RemoveTool(QWidget* denetim);
    bool HasToolTip(QWidget* denetim) const;
    int ToolCount() const;
    // The tip text of a registered control, with the header line it was given.
    QString ToolText(QWidget* denetim) const;
    // Changes the text of a registered control (an empty text removes it); an unregistered
    // control stays without a tip.
    void setToolText(QWidget* denetim, const QString& metin);

    // Colours as Windows colour values (&H00BBGGRR).
    quint32 BackColor() const;
    void setBackColor(quint32 renk);
    quint32 ForeColor() const;
    void setForeColor(quint32 renk);

    // Milliseconds; the kind is taken AND 3. Setting the automatic kind sets the three others
    // in the usual proportions.
    int DelayTime(int tur) const;
    void setDelayTime(int tur, int milisaniye);

    // Pixels between the text and the tip's edge; any other side answers 0 and changes nothing.
    int Margin(int kenar) const;
    void setMargin(int kenar, int piksel);

    // Pixels; below 1 means no limit, which reads back as 65535.
    int MaxTipWidth() const;
    void setMaxTipWidth(int piksel);

    QString ToolTipHeader() const { return baslik_; }
    // Stores the header line and turns it on for texts added or changed from now on.
    void setToolTipHeader(const QString& baslik);
    bool ToolTipHeaderShow() const { return baslikGoster_; }
    void setToolTipHeaderShow(bool goster) { baslikGoster_ = goster; }

    // The length of the longest text added or changed, plus one.
    int TextBufferSize() const { return metinBoyu_; }

    static bool fIsWindow(const QWidget* denetim) { return denetim != nullptr; }

  private:
    QString basliklaMetin(const QString& metin) const;

    std::unique_ptr<ToolTipPenceresi> pencere_;
    QString baslik_;
    bool baslikGoster_ = false;
    int metinBoyu_ = 0;
};

}  // namespace onm
