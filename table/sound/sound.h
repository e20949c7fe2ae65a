// Sound effects, the menu melody and the spoken card names.
//
// Everything is silent and harmless on a machine without an audio output:
// the calls return at once and report nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "engine/card.h"
#include "words/show_cadence.h"

namespace ruzaduvo::table {

// The sound switch ("Sound" setting): effects play only while it is on.
void SetSoundSwitch(bool on);
bool SoundSwitch();

// Plays the named effect of the program's own resources when the sound switch
// is on. With wait the call returns when the sound has finished; without it
// the call returns at once and a new sound cuts the running one.
void PlayEffect(std::string_view name, bool wait);

// Plays a complete WAV file from memory; false when the bytes are no PCM WAV.
bool PlayWave(const QByteArray& wav, bool wait);
// True while an audio output exists (false on machines without sound).
bool HaveAudioOutput();

// The melody's temporary file: temp51_25.mid in the system's temporary folder.
QString MusicFileName();
// Writes the melody to the temporary file unless it is there already. False
// when the file cannot be written (the caller shows "Can`t create music file!").
bool PrepareMusic();
// Plays (looping) or stops the melody. Does nothing when the temporary file
// is missing or the melody cannot be rendered.
void Music(bool on);
bool MusicPlaying();
// Removes the temporary file (at exit, before the settings are written).
void DeleteMusicFile();
// Renders a MIDI file to interleaved 16-bit stereo PCM at rate with the
// General MIDI sound font; empty on failure. maxSeconds bounds the length.
QByteArray RenderMidi(const QString& midiFile, const QString& soundFont, int rate, int maxSeconds = 600);
// The General MIDI sound font used for the melody, or empty when none is found.
QString SoundFontFile();

// Folders searched for the voice pack MoxCVoice3.dll, in order.
void SetPackFolders(const QStringList& folders);
QStringList PackFolders();

// The voice resource of a card: suit code + rank code + "Voice" + language
// code, e.g. Bu2JVoiceRus; jokers "j1".."j3" are XJBl, XJRd, XJBk. Empty for
// a code that names no card or a language index outside 0..9.
QString VoiceResourceName(engine::CardCode card, int languageIndex);
// Reads the spoken name from the voice pack (opened for this one load);
// empty when the pack or the name is missing.
QByteArray LoadVoice(engine::CardCode card, int languageIndex);
// Speaks the card's name in the language; false when the voice pack is
// missing. The sound switch is not consulted.
bool SpeakCard(engine::CardCode card, int languageIndex, bool wait);

// The count of a show as one WAV: the voice pack's recording of each piece
// (words::CadenceResourceName) one after another, a short silence for each
// pause. The pack is opened for this one load. Empty when the pack or any
// piece's recording is missing or damaged, or there is nothing to say.
QByteArray LoadCadence(const std::vector<words::CadencePiece>& pieces, int languageIndex);
// Speaks the count of a show; false, and silent, when LoadCadence gives
// nothing. The sound switch is not consulted.
bool SpeakCadence(const std::vector<words::CadencePiece>& pieces, int languageIndex, bool wait);

}  // namespace ruzaduvo::table
