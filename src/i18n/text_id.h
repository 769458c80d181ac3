#pragma once

// The id of every text that the game shows or sends in the players' language. Their translations
// are the rows of the catalogue (i18n/texts/); components and front ends ask i18n::text(). A new
// text is an id here and its row in one of the files of i18n/texts/ (a new file of rows joins the
// others in i18n/text_catalogue.cpp); the build refuses an id without its row.

#include <cstddef>

namespace vantrel::i18n {

enum class TextId {
  // The fixed texts of the screens, filled by the Translate components.
  TitleAbove,  // text_above: the short word above the game's name
  TitleName,  // text_translate_main
  PlayersCaption,  // text_translate_play
  FindTheVantrel,  // text_translate_word
  BackHint,  // text_back
  NoConnection,  // text_translate_internet
  RetryCaption,  // but_retry
  UpdateHeadline,  // text_translate_update
  UpdatePlayerCaption,  // player_name
  Rules,  // text_translate_explain
  RulesClosing,  // text_translate_explain2
  // The share invitation: the text before the store page address and the text after it.
  InvitationBeforeLink,
  InvitationAfterLink,
  // The game: the word for a player before the number, and the card's guidance.
  PlayerWord,
  WordCaption,
  WordHint,  // under the secret word
  VantrelCaption,
  PassDevice,
  // The language screen.
  LanguageTitle,
  DeviceLanguageChoice,
  // The share notice of a device that copies the invitation.
  InvitationCopied,
  // The home screen while the version check waits for its download.
  CheckingVersion,
  // The end of a game: the discussion timer and the reveal.
  TimeUp,
  RevealQuestion,
  RevealConfirm,
  RevealCancel,
  RevealPlayer,  // "{n}" stands for the player's number
  RevealWordCaption,
  // The own-words screen, and why a word is refused.
  OwnWordsTitle,
  UseOwnWords,
  NewWordHint,
  WordRefusedEmpty,
  WordRefusedTooLong,
  WordRefusedDuplicate,
  WordRefusedControlCharacter,
  WordRefusedListFull,
  WordRefusedCannotShow,  // the device has no font for a character of the word
  OwnWordsNoneToDeal,  // the switch is on and the list is empty
  OwnWordsNoneYet,  // the switch is off and the list is empty
  OwnWordsNotSaved,
  // A whole round hosted: the players' names, several Vantrels, who starts, the vote, the last
  // guess and the scores.
  SeatName,  // "{n}" stands for the card's number
  PlayersTitle,
  UseNames,
  NewNameHint,
  NameRefusedEmpty,
  NameRefusedTooLong,
  NameRefusedDuplicate,
  NameRefusedControlCharacter,
  NameRefusedListFull,
  NameRefusedCannotShow,  // the device has no font for a character of the name
  NamesNotSaved,
  NamesNoneYet,  // the switch is off and the list is empty
  NamesTooFew,  // the switch is on and the list holds fewer than three names
  NamesInPlay,  // the switch is on and the game deals by name
  OneCardPerName,
  FirstSpeakerAlone,  // "{first}" stands for the player
  FirstSpeakerOrder,  // "{first}" and "{next}": the first two players in speaking order
  RevealNamedPlayer,  // "{name}" stands for the player's name
  VoteTitle,
  VoteQuestion,  // "{name}" here and below
  VoteConfirmCaption,
  VoteWasVantrel,
  VoteNotVantrel,
  GuessTitle,
  GuessRight,  // "{word}" stands for the secret word
  GuessWrong,
  GuessWrongWord,
  PlayersWin,
  VantrelWins,
  VantrelsWin,
  PointsAdded,
  ScoresNotSaved,
  ScoresTitle,
  ScoreLine,  // "{name}" and "{points}"
  ScoresNoneYet,
  ScoringRules,
  ResetScoresQuestion,
  ResetScoresCaption,
  // The web page: the accessible names of the controls that show only a picture, or more than
  // their caption ({caption}, {row}: see texts/page_names.h), and of pictures.
  NameBackToPlayers,
  NamePlay,
  NameHowToPlay,
  NameCredits,
  NameShare,
  NameDownloadUpdate,
  NameRateApp,
  NameMusicOn,
  NameMusicOff,
  NameSoundOn,
  NameSoundMuted,
  NameStartGame,
  NameHome,
  NameFlipCard,
  NameDone,
  NameReplay,
  NameChangePlayers,
  NameLanguage,
  NameShorterDiscussion,
  NameLongerDiscussion,
  NameReveal,
  NameOwnWords,
  NameAddWord,
  NameRemoveWord,
  NameNextWordsPage,
  NamePreviousWordsPage,
  NameTimer,
  NameVantrelIcon,  // the picture on the Vantrel's card
  NameOpenPlayers,
  NameVote,
  NameCloseVote,
  NameAddName,
  NameRemoveName,
  NameMoveNameUp,
  NameMoveNameDown,
  NameNextNamesPage,
  NamePreviousNamesPage,
  NameFewerVantrels,
  NameMoreVantrels,
  NameResetScores,
  // The page's notice over a screen too short for the controls.
  TurnUpright,
  // Controls for a table of players: playing without a connection, the captions under picture
  // buttons, the discussion timer's reset (its caption and its name on the page).
  PlayOfflineCaption,
  CaptionHowToPlay,
  CaptionCredits,
  CaptionShare,
  CaptionRate,
  CaptionMusic,
  CaptionSound,
  CaptionPlayers,
  CaptionPlayAgain,
  CaptionHome,
  CaptionReveal,
  CaptionVote,
  TimerResetCaption,
  NameResetTimer,
  Count_  // not a text: the number of ids
};

inline constexpr std::size_t kTextIdCount = static_cast<std::size_t>(TextId::Count_);

}  // namespace vantrel::i18n
