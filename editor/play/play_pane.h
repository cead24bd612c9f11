// The play pane: the story being written played beside the form by pagelot's rules. It
// shows the paragraph text and messages as pagelot does, the lettered options as buttons,
// a line field for what the prompt takes, what is carried and the paragraphs passed; it
// replays its inputs after every change of the story and says where a replay stopped.
// It holds the story document and the navigator only, never the window.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "arrivals.h"
#include "play_session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QVBoxLayout;

namespace scrivano {

class ParagraphNavigator;
class StoryDocument;

class PlayPane : public QWidget {
  Q_OBJECT
 public:
  PlayPane(StoryDocument& story, ParagraphNavigator& navigator, QWidget* parent = nullptr);

  // A new play of the working file from the start.
  void startPlay();
  // A play that stands at the paragraph in a state a player can reach (the first way
  // found, the others offered), or, for an unreachable one, the offer to start there.
  void playFromHere(const QString& paragraph);
  // One typed line, as the line field or an option's key gives it.
  void play(const QString& typed);
  void back();
  void restart();
  // The keyboard focus to the pane: its first option, else its line field.
  void focusPlay();
  // The width the transcript needs for pagelot's 80 columns.
  int transcriptWidth() const;

  const playpane::PlaySession& session() const { return session_; }
  // The story's language, for the plays that start from now on.
  void setLanguage(pagelot::Language language) { session_.setLanguage(language); }
  bool followsPlay() const;
  void setFollowsPlay(bool follow);
  // What the pane says about the play: where a replay stopped, the way to a paragraph.
  QString notice() const;
  // The sets of carried objects Play from Here offers (empty: one way, or none).
  QStringList arrivalChoices() const;
  void chooseArrival(int index);
  // Play from Here found no way to the paragraph: starting there with nothing carried.
  void startHere();

  // Replays now what a change of the story left pending (normally at the next turn of
  // the event loop).
  void replayPending();

 signals:
  // The play moved on or was replayed.
  void playChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void storyChanged();
  void namesRenamed(const QMap<QString, QString>& oldToNew);
  void storyReloaded();
  bool readStory(std::string& bytes);
  void redrawPlay();
  void showOptions();
  void announce(const QString& text);
  void follow();
  void setNotice(const QString& text);
  // With SCRIVANO_PLAY_LOG set (for the end-to-end tests), where the play stands and its
  // transcript, written to that file after each change.
  void writeLog(const QString& text);
  QString logPath_;

  StoryDocument& story_;
  ParagraphNavigator& navigator_;
  playpane::PlaySession session_;
  bool started_ = false;
  bool pending_ = false;
  bool stale_ = false;  // the story changed while the pane was closed
  QString fromHere_;  // the paragraph of the last Play from Here
  std::vector<storycheck::Arrival> arrivals_;
  std::size_t arrivalInputs_ = 0;  // the inputs of the way in, shown collapsed

  QTextBrowser* transcript_;
  QLabel* where_;
  QLabel* notice_;
  QPushButton* startHere_;
  QComboBox* arrivalBox_;
  QLabel* arrivalLabel_;
  QToolButton* wayToggle_;
  QLabel* wayInputs_;
  QWidget* optionArea_;
  QVBoxLayout* optionLayout_;
  std::vector<QPushButton*> optionButtons_;
  QLineEdit* line_;
  QLabel* carried_;
  QLabel* path_;
  QPushButton* backButton_;
  QPushButton* restartButton_;
  QCheckBox* follow_;
  QLabel* news_;  // the text just shown, for screen readers to announce
};

}  // namespace scrivano
