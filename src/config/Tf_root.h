#pragma once

#include "SettingTexts.h"
#include "StoredPassword.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

class ColorSwatch;
class FormatTableModel;
class LivePreview;
class PanelGrid;
class PreviewPanel;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTimer;
class ScaledImage;

// The configuration window: every setting of the display on four pages, loaded from the settings
// file when the window opens and written back by "speichern + schliessen".
class Tf_root : public QWidget
{
    Q_OBJECT

public:
    explicit Tf_root(QWidget* parent = nullptr);
    ~Tf_root() override;

    // Page "Verbindung"
    QRadioButton* rb_lokal;
    QRadioButton* rb_imInet;
    QLabel* l_server;
    QLineEdit* e_server;
    QLineEdit* e_kundennummer;
    QLineEdit* e_kdpasswort;
    QLineEdit* e_vapasswort;
    QLineEdit* e_vanr;
    QCheckBox* cb_webanzeige; // the list in a web browser
    QLineEdit* e_webport;
    QLineEdit* e_webcode;
    QPushButton* b_webcode;
    QLabel* l_webadresse;

    // Page "Darstellung"
    QCheckBox* cb_vollbild;
    QComboBox* cb_bildschirm;
    QLineEdit* e_anzahlzeilen;
    QLineEdit* e_timeoutleereZeile;
    ColorSwatch* sh_hintergrund;
    QLineEdit* e_hintergrund;
    QLineEdit* e_timeoutlogo;
    ColorSwatch* sh_logo;
    ScaledImage* img_logo;
    ColorSwatch* sh_logo_trans;
    ScaledImage* img_logo_trans;
    QSlider* tb_trans;
    ColorSwatch* sh_zweitezeile;
    QLineEdit* e_zweitezeile;
    QLineEdit* e_erstesEF;
    QLineEdit* e_letztesEF;
    QLineEdit* e_InfoZeile;
    QLabel* l_anzahlspalten;
    PanelGrid* dbcg_spalten;
    QList<ColorSwatch*> shadows; // the grey drop shadows; pressing one chooses the background colour

    // Page "Überschrift"
    QCheckBox* cb_mitueberschrift;
    PanelGrid* DBCtrlGrid2;

    // Page "Startnummern Info"
    QCheckBox* cb_startnummerninfo;
    QLineEdit* e_SNRInfoFelder;
    QLabel* l_anzahlspalten_snri;
    PanelGrid* DBCtrlGrid1;
    QLineEdit* e_StartNrInFeld;

    QTabWidget* P_Einstellungen;
    QWidget* LMDTabSheet1; // "Verbindung"
    QWidget* LMDTabSheet2; // "Darstellung"
    QWidget* LMDTabSheet3; // "Überschrift"
    QWidget* LMDTabSheet4; // "Startnummern Info"
    QPushButton* b_ende;
    QTimer* ti_start;
    QColorDialog* colordialog;
    PreviewPanel* previewPanel;
    LivePreview* livePreview;

    FormatTableModel* mt_spalten;
    FormatTableModel* mt_ueberschrift;
    FormatTableModel* mt_snrInfo;

    // The items of the last split of "InfoZeile" and "SNRInfoFelder".
    const QStringList& infoZeileItems() const { return m_infoZeileItems; }
    const QStringList& snrInfoItems() const { return m_snrInfoItems; }
    // What saving would write now, key by key in its order; nothing is written.
    QList<SettingText> settingTexts();
    // True once the last save has written everything.
    bool saved() const { return m_saved; }

public slots:
    void ti_startTimer();
    void rb_lokalClick();
    void rb_imInetClick();
    void e_InfoZeileChange();
    void e_SNRInfoFelderChange();
    void mt_spaltenAfterScroll();
    void mt_ueberschriftAfterScroll();
    void mt_snrInfoAfterScroll();
    void cb_fontnameChange(int row, const QString& name);
    void cb_fontname_ueChange(int row, const QString& name);
    void cb_fontname_snriChange(int row, const QString& name);
    void cb_fontgroesseChange(int row, int size);
    void cb_fontgroesse_ueChange(int row, int size);
    void cb_fontgroesse_snriChange(int row, int size);
    void b_endeClick();
    void sh_hintergrundMouseDown();
    void e_hintergrundChange();
    void sh_zweitezeileMouseDown();
    void e_zweitezeileChange();
    void e_spalten_farbeClick(FormatTableModel* table, int row, QLineEdit* edit);
    void LMDTabSheet2AfterShowPage();
    void tb_transChange();
    void cb_webanzeigeClick();
    void b_webcodeClick();
    void showWebAddress();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildVerbindungPage();
    void buildWebPart(QWidget* page, QGridLayout* layout, int firstRow);
    void loadWebSettings();
    QList<SettingText> webSettingTexts() const;
    // Why the browser view's fields cannot be saved as they stand; empty when they can.
    QString webSettingsProblem() const;
    QWidget* buildDarstellungPage();
    QWidget* buildUeberschriftPage();
    QWidget* buildStartnummernInfoPage();
    QWidget* buildDarstellungUpperPart();
    void connectGrid(PanelGrid* grid, FormatTableModel* table);
    void loadFormatText(const QString& key, FormatTableModel& table);
    void saveAll();
    QString firstRowFont() const;
    void storeFontName(FormatTableModel& table, PanelGrid& grid, int row, const QString& name);
    void storeFontSize(FormatTableModel& table, int row, int size);
    void fillBackgroundShapes(const QColor& color);
    void rebuildTransparentLogo();

    QStringList m_infoZeileItems;
    QStringList m_snrInfoItems;
    LoadedPassword m_kdPasswort;
    LoadedPassword m_vaPasswort;
    QImage m_logo; // "logo.png", reduced to the size of the previews
    bool m_afterScrollOn = true;
    bool m_saved = false;
    bool m_placed = false;
};
