#pragma once

// The texts of controls added for a table of players: the no-connection overlay's way to play
// anyway, the short captions under picture buttons (each a word or two, so that a row of them
// reads at one size, and where the language allows, words of the button's name on the page, so
// that the name holds what the caption says) and the discussion timer's reset.

#include <array>

#include "i18n/texts/columns.h"

namespace vantrel::i18n::texts {

// clang-format off
inline constexpr std::array kCaptionTexts{
    row(TextId::PlayOfflineCaption,
        en("Play without a connection"), es("Jugar sin conexión"), de("Ohne Verbindung spielen"),
        it("Gioca senza connessione"), fr("Jouer sans connexion"), ru("Играть без подключения"),
        ro("Joacă fără conexiune"), tr("Bağlantı olmadan oyna"), uk("Грати без з'єднання"),
        pt("Jogar sem conexão"), zh("離線遊玩"), ca("Juga sense connexió"),
        zh_hans("离线游玩")),
    row(TextId::CaptionHowToPlay,
        en("How to play"), es("Cómo se juega"), de("Anleitung"), it("Come si gioca"), fr("Comment jouer"),
        ru("Как играть"), ro("Cum se joacă"), tr("Nasıl oynanır"), uk("Як грати"), pt("Como jogar"),
        zh("遊戲說明"), ca("Com es juga"),
        zh_hans("游戏说明")),
    row(TextId::CaptionCredits,
        en("Credits"), es("Créditos"), de("Mitwirkende"), it("Crediti"), fr("Crédits"), ru("Авторы"),
        ro("Credite"), tr("Emeği geçenler"), uk("Автори"), pt("Créditos"), zh("製作人員"), ca("Crèdits"),
        zh_hans("制作人员")),
    row(TextId::CaptionShare,
        en("Share"), es("Compartir"), de("Teilen"), it("Condividi"), fr("Partager"), ru("Поделиться"),
        ro("Trimite"), tr("Paylaş"), uk("Поділитися"), pt("Compartilhar"), zh("分享"), ca("Comparteix"),
        zh_hans("分享")),
    row(TextId::CaptionRate,
        en("Rate"), es("Valorar"), de("Bewerten"), it("Valuta"), fr("Noter"), ru("Оценить"),
        ro("Evaluează"), tr("Değerlendir"), uk("Оцінити"), pt("Avaliar"), zh("評分"), ca("Valora"),
        zh_hans("评分")),
    row(TextId::CaptionMusic,
        en("Music"), es("Música"), de("Musik"), it("Musica"), fr("Musique"), ru("Музыка"), ro("Muzica"),
        tr("Müzik"), uk("Музика"), pt("Música"), zh("音樂"), ca("Música"),
        zh_hans("音乐")),
    row(TextId::CaptionSound,
        en("Sound"), es("Sonido"), de("Ton"), it("Audio"), fr("Son"), ru("Звук"), ro("Sunet"), tr("Ses"),
        uk("Звук"), pt("Som"), zh("聲音"), ca("So"),
        zh_hans("声音")),
    row(TextId::CaptionPlayers,
        en("Players"), es("Jugadores"), de("Spieler"), it("Giocatori"), fr("Joueurs"), ru("Игроки"),
        ro("Jucători"), tr("Oyuncular"), uk("Гравці"), pt("Jogadores"), zh("玩家"), ca("Jugadors"),
        zh_hans("玩家")),
    row(TextId::CaptionPlayAgain,
        en("Replay"), es("Otra vez"), de("Noch einmal"), it("Ancora"), fr("Rejouer"), ru("Ещё раз"),
        ro("Din nou"), tr("Tekrar"), uk("Ще раз"), pt("De novo"), zh("再玩一次"), ca("Torna a jugar"),
        zh_hans("再玩一次")),
    row(TextId::CaptionHome,
        en("Home"), es("Inicio"), de("Start"), it("Inizio"), fr("Accueil"), ru("Главная"), ro("Acasă"),
        tr("Ana ekran"), uk("Головна"), pt("Início"), zh("主畫面"), ca("Inici"),
        zh_hans("主页")),
    row(TextId::CaptionReveal,
        en("Reveal"), es("Revelar"), de("Aufdecken"), it("Svela"), fr("Révéler"), ru("Раскрыть"),
        ro("Dezvăluie"), tr("Göster"), uk("Розкрити"), pt("Revelar"), zh("揭曉"), ca("Revela"),
        zh_hans("揭晓")),
    row(TextId::CaptionVote,
        en("Vote"), es("Votar"), de("Abstimmen"), it("Votare"), fr("Voter"), ru("Голосовать"),
        ro("Votați"), tr("Oylama"), uk("Голосувати"), pt("Votar"), zh("投票"), ca("Votar"),
        zh_hans("投票")),
    row(TextId::TimerResetCaption,
        en("Reset"), es("Reiniciar"), de("Zurücksetzen"), it("Azzera"), fr("Réinitialiser"), ru("Сбросить"),
        ro("Resetează"), tr("Sıfırla"), uk("Скинути"), pt("Reiniciar"), zh("重設"), ca("Reinicia"),
        zh_hans("重置")),
    row(TextId::NameResetTimer,
        en("Reset the discussion timer"), es("Reiniciar el temporizador del debate"),
        de("Diskussions-Timer zurücksetzen"), it("Azzera il timer della discussione"),
        fr("Réinitialiser le minuteur de discussion"), ru("Сбросить таймер обсуждения"),
        ro("Resetează cronometrul discuției"), tr("Tartışma sayacını sıfırla"),
        uk("Скинути таймер обговорення"), pt("Reiniciar o cronômetro da discussão"), zh("重設討論計時"),
        ca("Reinicia el temporitzador del debat"),
        zh_hans("重置讨论计时")),
};
// clang-format on

}  // namespace vantrel::i18n::texts
