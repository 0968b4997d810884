#pragma once

#include "glyphs.h"
#include "graph.h"
#include "platform/file_dialog.h"
#include "platform/memo.h"
#include "topic_page.h"

#include <QGroupBox>
#include <QTabWidget>

class QPrinter;

namespace quilmar {

/// The main window: the topics above, the result pages below.
class TForm1 : public QWidget {
public:
    TForm1();

    /// Captions the result pages for the topic that is showing.
    void RetitleResultTabs();

    /// Prints the result page that is showing.
    void printPage(QPrinter& printer);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using Handler = void (TForm1::*)();

    void addTopics();
    void addResultPages();
    void addToolButtons();
    void addToolButton(QGroupBox* box, const char* name, const QRect& place, Glyph glyph,
                       const QString& hint, Handler handler);
    void addHintComponent();
    void arrange();

    void FormCreate();
    void SetProblemHints();

    // These set Kasus and Metode.
    void ReadNirlanjarChoice() const { pages_[Nirlanjar]->readChoice(); }
    void ReadLanjarChoice() const { pages_[Lanjar]->readChoice(); }
    void ReadInterpolasiChoice() const { pages_[Interpolasi]->readChoice(); }
    void ReadIntegrasiChoice() const { pages_[Integrasi]->readChoice(); }
    void ReadDiferensialChoice() const { pages_[Diferensial]->readChoice(); }
    void ReadTurunanChoice() const { pages_[Turunan]->readChoice(); }

    // The "Selanjutnya...." buttons, each in its own file under runs/.
    void BNirlanjarClick();
    void BPirtClick();
    void BpolClick();
    void BintegClick();
    void BdifClick();
    void BfenkClick();

    /// Loads the first text page, then the second.
    void loadReports(const char* first, const char* second);

    // The tool buttons, in tools.cpp: save, print, about, exit.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

    /// The text page that is showing; null for the graph.
    [[nodiscard]] const Memo* visibleMemo() const;

    std::array<TopicPage*, topicCount> pages_{};
    QTabWidget* TabbedNotebook1 = nullptr;
    QTabWidget* Tab2 = nullptr;
    Memo* Memo1 = nullptr;
    Memo* Memo2 = nullptr;
    Graph* Igrafik = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    FileDialog SaveDialog1{this, "SaveDialog1", QFileDialog::AcceptSave};
    FileDialog OpenDialog1{this, "OpenDialog1", QFileDialog::AcceptOpen, "dat"};
};

inline TForm1* Form1 = nullptr;

} // namespace quilmar
