<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>%1 の ﾊﾞｰｼﾞｮﾝ情報</source>
        <extracomment>The about box&apos;s caption: %1 is the program&apos;s name.</extracomment>
        <translation>About %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The about box&apos;s one button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chimeboxで|演奏する|ことが|できる|メロディデータを|作成する|アプリケーションです。</source>
        <extracomment>The about box&apos;s description, wrapped in 360 pixels. In Japanese &quot;|&quot; marks where a line may break; a language that breaks its lines between words needs none.</extracomment>
        <translation>An application for writing melodies that the Chimebox can play.</translation>
    </message>
    <message>
        <source>この|プログラムは|MIT ライセンスの|もとで|配布される|フリーソフトウェアです。|ライセンスの|条件に|従い、|誰でも|自由に|使用、|複製、|改変、|再配布|できます。
この|プログラムは|現状の|まま|提供され、|明示・黙示を|問わず、|いかなる|保証も|ありません。|使用に|よって|生じた|損害に|ついて、|作者は|一切の|責任を|負いません。</source>
        <extracomment>The about box&apos;s notice of the licence and of no warranty, wrapped in 360 pixels; &quot;|&quot; as in the description.</extracomment>
        <translation>This program is free software, distributed under the MIT License. Under its terms anyone may use, copy, modify and redistribute it.
This program is provided as is, without warranty of any kind, express or implied. The author is not liable for any damage arising from its use.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>曲名</source>
        <extracomment>The label left of the title box, 38 pixels wide.</extracomment>
        <translation>Title</translation>
    </message>
    <message>
        <source>テンポ</source>
        <extracomment>The label left of the tempo box, 46 pixels wide; also the name a screen reader says for the box.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>曲名を設定する</source>
        <extracomment>The tooltip of the title box.</extracomment>
        <translation>Set the melody’s title</translation>
    </message>
    <message>
        <source>演奏スピードを変更する</source>
        <extracomment>The tooltip of the tempo box.</extracomment>
        <translation>Change the playing speed</translation>
    </message>
    <message>
        <source>始めから</source>
        <extracomment>The first of two radio buttons stacked in a 116-pixel frame: play from the first row.</extracomment>
        <translation>From the start</translation>
    </message>
    <message>
        <source>指定行から</source>
        <extracomment>The second of two radio buttons stacked in a 116-pixel frame: play from the selected row.</extracomment>
        <translation>From selection</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The heading over the score list&apos;s row numbers, 30 pixels wide.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>The heading over the score list&apos;s octave marks, 30 pixels wide.</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>音階</source>
        <extracomment>The heading over the score list&apos;s pitches, as wide as 6 characters of the list.</extracomment>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>長さ</source>
        <extracomment>The heading over the score list&apos;s lengths, right-aligned over 11 characters of the list.</extracomment>
        <translation>Length</translation>
    </message>
    <message>
        <source>楽譜</source>
        <extracomment>The score list&apos;s name for a screen reader.</extracomment>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>500行を超えるので、追加することが出来ません。</source>
        <extracomment>A message box: a note or rest would make the 501st row.</extracomment>
        <translation>The melody cannot have more than 500 rows, so nothing can be added.</translation>
    </message>
    <message>
        <source>音階が未入力です。</source>
        <extracomment>A message box: a length was chosen before a key.</extracomment>
        <translation>Choose a key first.</translation>
    </message>
    <message>
        <source>音符が未入力です。</source>
        <extracomment>A message box: a key was chosen, but no length.</extracomment>
        <translation>Choose a note length.</translation>
    </message>
    <message>
        <source>500行を超えるので、挿入することが出来ません。</source>
        <extracomment>A message box: inserting a row would make the 501st.</extracomment>
        <translation>The melody cannot have more than 500 rows, so no row can be inserted.</translation>
    </message>
    <message>
        <source>250行よりも多くコピーすることは出来ません</source>
        <extracomment>A message box: more than 250 rows were selected for copying.</extracomment>
        <translation>You cannot copy more than 250 rows.</translation>
    </message>
    <message>
        <source>貼り付け後に500行を超えるので、貼り付けできません。</source>
        <extracomment>A message box: pasting would make more than 500 rows.</extracomment>
        <translation>Pasting would make more than 500 rows, so nothing was pasted.</translation>
    </message>
</context>
<context>
    <name>EntryButtons</name>
    <message>
        <source>16分音符</source>
        <extracomment>The tooltip and spoken name of a note length button; the same for the lengths that follow.</extracomment>
        <translation>16th note</translation>
    </message>
    <message>
        <source>8分音符</source>
        <translation>8th note</translation>
    </message>
    <message>
        <source>付点8分音符</source>
        <translation>Dotted 8th note</translation>
    </message>
    <message>
        <source>4分音符</source>
        <translation>Quarter note</translation>
    </message>
    <message>
        <source>付点4分音符</source>
        <translation>Dotted quarter note</translation>
    </message>
    <message>
        <source>2分音符</source>
        <translation>Half note</translation>
    </message>
    <message>
        <source>付点2分音符</source>
        <translation>Dotted half note</translation>
    </message>
    <message>
        <source>全音符</source>
        <translation>Whole note</translation>
    </message>
    <message>
        <source>16分休符</source>
        <extracomment>The tooltip and spoken name of a rest button; the same for the rests that follow.</extracomment>
        <translation>16th rest</translation>
    </message>
    <message>
        <source>8分休符</source>
        <translation>8th rest</translation>
    </message>
    <message>
        <source>4分休符</source>
        <translation>Quarter rest</translation>
    </message>
    <message>
        <source>2分休符</source>
        <translation>Half rest</translation>
    </message>
    <message>
        <source>全休符</source>
        <translation>Whole rest</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>フォルダ</source>
        <extracomment>The type column of the file dialogs&apos; list, for a folder.</extracomment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <extracomment>The type column of the file dialogs&apos; list, for a drive.</extracomment>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>エラーコード : %1</source>
        <extracomment>The last line of a message box about a failed read or write, with the system&apos;s error number.</extracomment>
        <translation>Error code: %1</translation>
    </message>
    <message>
        <source>フォルダーはファイルとして開けません。</source>
        <extracomment>The last line of a message box about a file that could not be opened: why.</extracomment>
        <translation>A folder cannot be opened as a file.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。メロディファイルとして開けるのは%1MBまでです。</source>
        <extracomment>%1 is the size limit in MiB.</extracomment>
        <translation>The file is too large. A melody file can be at most %1 MB.</translation>
    </message>
    <message>
        <source>読み込みの権限がありません。</source>
        <translation>You do not have permission to read it.</translation>
    </message>
    <message>
        <source>読み込み中に入出力エラーが発生しました。</source>
        <translation>An input/output error occurred while reading.</translation>
    </message>
    <message>
        <source>ファイルに不正な行が含まれています。

%1</source>
        <extracomment>A message box after a melody file was opened; %1 is the beginning of its last invalid line.</extracomment>
        <translation>The file contains invalid lines. The last one:

%1</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした。
%1
%2</source>
        <extracomment>A message box: %1 is the file&apos;s path, %2 the reason in one sentence.</extracomment>
        <translation>The file could not be opened.
%1
%2</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <extracomment>A message box after a save or an export could not write its file.</extracomment>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>書き込み禁止になっています。
書き込み禁止のディスクにファイルを保存することは出来ません</source>
        <translation>The disk is write-protected.
Files cannot be saved on a write-protected disk.</translation>
    </message>
    <message>
        <source>書き込み権限がありません。
もしくは、パスの指定が違います。</source>
        <translation>You do not have permission to write here,
or the path is wrong.</translation>
    </message>
    <message>
        <source>通常のファイルではないので、保存できません。
デバイスやパイプではなく、ファイルを指定してください。</source>
        <translation>This is not a regular file, so it cannot be saved.
Choose a file, not a device or a pipe.</translation>
    </message>
    <message>
        <source>書き込みに失敗しました。
エラーコード : %1</source>
        <extracomment>A message box after a save could not write its file; %1 is the system&apos;s error number.</extracomment>
        <translation>The file could not be written.
Error code: %1</translation>
    </message>
    <message>
        <source>データがありません</source>
        <extracomment>A message box: save, play or send of a score without rows.</extracomment>
        <translation>There are no rows.</translation>
    </message>
    <message>
        <source>上書きしてもよろしいですか？</source>
        <extracomment>A message box with OK and Cancel, before a save replaces a file.</extracomment>
        <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
        <source>ファイルが存在しません。</source>
        <extracomment>A message box: the file to open does not exist.</extracomment>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>500行を超えた部分は読み込まれません。</source>
        <extracomment>A message box: the file held more than 500 rows.</extracomment>
        <translation>Only the first 500 rows were read.</translation>
    </message>
    <message>
        <source>ファイルを開きました。</source>
        <extracomment>A message box after a melody file was opened.</extracomment>
        <translation>The file was opened.</translation>
    </message>
    <message>
        <source>UTF-8 のファイルとして読み込みました。
保存すると Shift_JIS で書き込みます。</source>
        <extracomment>A message box after a melody file was opened.</extracomment>
        <translation>The file was read as UTF-8.
Saving writes it as Shift_JIS.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>ファイルが空です。</source>
        <extracomment>The line of the import&apos;s message box that tells what is wrong with the file.</extracomment>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。インポートできるのは16MBまでです。</source>
        <translation>The file is too large. At most 16 MB can be imported.</translation>
    </message>
    <message>
        <source>MIDIファイルではありません。</source>
        <translation>This is not a MIDI file.</translation>
    </message>
    <message>
        <source>MIDIファイルが途中で切れています。</source>
        <translation>The MIDI file is cut short.</translation>
    </message>
    <message>
        <source>MIDIファイルが壊れています。</source>
        <translation>The MIDI file is damaged.</translation>
    </message>
    <message>
        <source>この種類のMIDIファイルには対応していません。</source>
        <translation>This kind of MIDI file is not supported.</translation>
    </message>
    <message>
        <source>MIDIファイルにドラム以外の音符がありません。</source>
        <translation>The MIDI file has no notes other than drums.</translation>
    </message>
    <message>
        <source>MIDIファイルの指定のトラックに音符がありません。</source>
        <translation>The chosen track of the MIDI file has no notes.</translation>
    </message>
    <message>
        <source>着信メロディ（RTTTL）のファイルではありません。</source>
        <translation>This is not a ringtone (RTTTL) file.</translation>
    </message>
    <message>
        <source>着信メロディ（RTTTL）に読めない所があります。</source>
        <translation>Part of the ringtone (RTTTL) cannot be read.</translation>
    </message>
    <message>
        <source>着信メロディに音符がありません。</source>
        <translation>The ringtone has no notes.</translation>
    </message>
    <message>
        <source>着信メロディのファイルに曲が多すぎます。</source>
        <translation>The ringtone file holds too many tunes.</translation>
    </message>
    <message>
        <source>指定の曲が着信メロディのファイルにありません。</source>
        <translation>The ringtone file has no such tune.</translation>
    </message>
    <message>
        <source>MusicXMLファイルではありません。</source>
        <translation>This is not a MusicXML file.</translation>
    </message>
    <message>
        <source>この種類のMusicXMLファイルには対応していません。</source>
        <translation>This kind of MusicXML file is not supported.</translation>
    </message>
    <message>
        <source>MusicXMLファイルが壊れています。</source>
        <translation>The MusicXML file is damaged.</translation>
    </message>
    <message>
        <source>MusicXMLファイルに音符がありません。</source>
        <translation>The MusicXML file has no notes.</translation>
    </message>
    <message>
        <source>MusicXMLファイルの指定のパートと声部に音符がありません。</source>
        <translation>The chosen part and voice of the MusicXML file have no notes.</translation>
    </message>
    <message>
        <source>「%1」</source>
        <extracomment>A name from the file (a track, a part, a tune) in quotes, right after its number.</extracomment>
        <translation> “%1”</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <extracomment>A range of notes, lowest to highest, in the import&apos;s list of tracks or tunes.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>MIDIファイル：トラック %1%2、チャンネル %3、%n音</source>
        <extracomment>A line of the import&apos;s report: where the melody came from. %1 is the track, %2 its quoted name or nothing, %3 the channel, %n the notes taken.</extracomment>
        <translation>
            <numerusform>MIDI file: track %1%2, channel %3, %n note</numerusform>
            <numerusform>MIDI file: track %1%2, channel %3, %n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MusicXML：パート %1%2、声部 %3、%n音</source>
        <extracomment>A line of the import&apos;s report: where the melody came from. %1 is the part, %2 its quoted name or nothing, %3 the voice, %n the notes taken.</extracomment>
        <translation>
            <numerusform>MusicXML: part %1%2, voice %3, %n note</numerusform>
            <numerusform>MusicXML: part %1%2, voice %3, %n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>着信メロディ：%2曲中の%1曲目%3</source>
        <extracomment>A line of the import&apos;s report: where the melody came from. %1 is the tune&apos;s place in the file, %2 the number of tunes, %3 its quoted title or nothing.</extracomment>
        <translation>Ringtone: tune %1 of %2%3</translation>
    </message>
    <message>
        <source>、音の長さ1/%1</source>
        <extracomment>Follows the tempo in the import&apos;s report: the note values were shortened, %1 is 2 or 4.</extracomment>
        <translation>, note values 1/%1</translation>
    </message>
    <message>
        <source>、音の長さ%1倍</source>
        <extracomment>Follows the tempo in the import&apos;s report: the note values were lengthened, %1 is 2 or 4.</extracomment>
        <translation>, note values ×%1</translation>
    </message>
    <message>
        <source>（元の曲の平均 %1 と同じ速さ）</source>
        <extracomment>Follows the tempo in the import&apos;s report; %1 is the source&apos;s mean tempo.</extracomment>
        <translation> (as fast as the source’s mean of %1)</translation>
    </message>
    <message>
        <source>（元の曲の平均 %1 より %2% 速い）</source>
        <extracomment>Follows the tempo in the import&apos;s report; %1 is the source&apos;s mean tempo, %2 a percentage.</extracomment>
        <translation> (%2% faster than the source’s mean of %1)</translation>
    </message>
    <message>
        <source>（元の曲の平均 %1 より %2% 遅い）</source>
        <extracomment>Follows the tempo in the import&apos;s report; %1 is the source&apos;s mean tempo, %2 a percentage.</extracomment>
        <translation> (%2% slower than the source’s mean of %1)</translation>
    </message>
    <message>
        <source>（元の曲 %1 と同じ速さ）</source>
        <extracomment>Follows the tempo in the import&apos;s report; %1 is the source&apos;s tempo.</extracomment>
        <translation> (as fast as the source’s %1)</translation>
    </message>
    <message>
        <source>（元の曲 %1 より %2% 速い）</source>
        <extracomment>Follows the tempo in the import&apos;s report; %1 is the source&apos;s tempo, %2 a percentage.</extracomment>
        <translation> (%2% faster than the source’s %1)</translation>
    </message>
    <message>
        <source>（元の曲 %1 より %2% 遅い）</source>
        <extracomment>Follows the tempo in the import&apos;s report; %1 is the source&apos;s tempo, %2 a percentage.</extracomment>
        <translation> (%2% slower than the source’s %1)</translation>
    </message>
    <message>
        <source>テンポ：%1%2%3</source>
        <extracomment>A line of the import&apos;s report: %1 the tempo chosen, %2 the change of the note values or nothing, %3 the comparison with the source&apos;s speed.</extracomment>
        <translation>Tempo: %1%2%3</translation>
    </message>
    <message>
        <source>%1行目</source>
        <extracomment>A row named in the import&apos;s report.</extracomment>
        <translation>row %1</translation>
    </message>
    <message>
        <source>ほか</source>
        <extracomment>Ends the list of rows named in the import&apos;s report when there are more.</extracomment>
        <translation>and more</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the rows named in the import&apos;s report.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>省いたドラムの音：%1</source>
        <extracomment>A line of the import&apos;s report: a step that changed notes, and how many.</extracomment>
        <translation>Drum notes left out: %1</translation>
    </message>
    <message>
        <source>高い音に重なって省いた音：%1</source>
        <translation>Notes under a higher note left out: %1</translation>
    </message>
    <message>
        <source>ほぼ同時に始まり1つにまとめた音：%1</source>
        <translation>Notes starting together joined into one: %1</translation>
    </message>
    <message>
        <source>曲全体のオクターブ移動：%1</source>
        <extracomment>%1 is the octaves, with a + where the tune moved up.</extracomment>
        <translation>Whole tune moved by octaves: %1</translation>
    </message>
    <message>
        <source>1音ずつオクターブを移した音：%1</source>
        <translation>Notes moved by an octave one by one: %1</translation>
    </message>
    <message>
        <source>16分音符より短い音や休符を丸めた所：%1</source>
        <translation>Notes and rests shorter than a 16th rounded: %1</translation>
    </message>
    <message>
        <source>16分音符の位置に合わせた音：%1（ずれは合計 %2 ms）</source>
        <extracomment>%1 is the notes moved, %2 the milliseconds they moved in all.</extracomment>
        <translation>Notes moved onto a 16th: %1 (%2 ms in all)</translation>
    </message>
    <message>
        <source>16分音符が足りずに前の音にまとめた音：%1（%2）</source>
        <extracomment>%1 is the notes merged, %2 the rows they were merged into.</extracomment>
        <translation>Notes merged into the one before for want of a 16th: %1 (%2)</translation>
    </message>
    <message>
        <source>16分音符に延ばした音：%1</source>
        <translation>Notes lengthened to a 16th: %1</translation>
    </message>
    <message>
        <source>短くして休符を続けた音：%1</source>
        <translation>Notes shortened, with a rest after them: %1</translation>
    </message>
    <message>
        <source>500行を超えて省いた音：%1</source>
        <translation>Notes past 500 rows left out: %1</translation>
    </message>
    <message numerus="yes">
        <source>読まずに残した部分：%n音より後</source>
        <extracomment>%n is the notes read; everything after them was left out.</extracomment>
        <translation>
            <numerusform>Left unread: everything after %n note</numerusform>
            <numerusform>Left unread: everything after %n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>インポートできません。
%1

%2
%3</source>
        <extracomment>A message box: %1 is the file&apos;s path, %2 what is wrong with it, %3 the reader&apos;s own sentence, which stays in English.</extracomment>
        <translation>Cannot import this file.
%1

%2
%3</translation>
    </message>
    <message>
        <source>インポートしました。</source>
        <extracomment>The first line of the import&apos;s report, a message box.</extracomment>
        <translation>Imported.</translation>
    </message>
    <message>
        <source>元の曲のテンポの変化：%1回（%2～%3）</source>
        <extracomment>A line of the import&apos;s report: %1 how often the source changes its tempo, from %2 to %3.</extracomment>
        <translation>Tempo changes in the source: %1 (%2–%3)</translation>
    </message>
    <message>
        <source>行数：%1</source>
        <extracomment>The last line of the import&apos;s report: the rows of the melody.</extracomment>
        <translation>Rows: %1</translation>
    </message>
    <message>
        <source>取り込むパートと声部を選んでください。</source>
        <extracomment>The prompt and the column headings of the import&apos;s choice of a part and voice of a MusicXML file; the headings take little room.</extracomment>
        <translation>Choose the part and voice to import.</translation>
    </message>
    <message>
        <source>パート</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>声部</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>音数</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>音域</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>取り込む声部を選んでください。</source>
        <extracomment>The prompt and the column headings of the import&apos;s choice of a track of a MIDI file or a tune of a ringtone file; the headings take little room.</extracomment>
        <translation>Choose the track to import.</translation>
    </message>
    <message>
        <source>取り込む曲を選んでください。</source>
        <translation>Choose the tune to import.</translation>
    </message>
    <message>
        <source>トラック</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>チャンネル</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>曲名</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>インポート</source>
        <extracomment>The caption of the import&apos;s file dialog and of its choice of a track or tune.</extracomment>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>低い%1</source>
        <extracomment>A key of the lower octave of the on-screen keyboard: %1 is its pitch, as C or F♯.</extracomment>
        <translation>Low %1</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>A key of the middle octave of the on-screen keyboard: %1 is its pitch, as C or F♯.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>高い%1</source>
        <extracomment>A key of the upper octave of the on-screen keyboard: %1 is its pitch, as C or F♯.</extracomment>
        <translation>High %1</translation>
    </message>
</context>
<context>
    <name>ListenMenu</name>
    <message>
        <source>送信の確認(&amp;V)</source>
        <extracomment>A submenu of the File menu; a hint of the send quotes it as “Check the send”.</extracomment>
        <translation>Chec&amp;k the send</translation>
    </message>
    <message>
        <source>出力そのもの（標準）</source>
        <extracomment>The first entry of the send check&apos;s submenu: the sound output itself is heard back.</extracomment>
        <translation>The output itself (default)</translation>
    </message>
    <message>
        <source>確認しない</source>
        <extracomment>The last entry of the send check&apos;s submenu; a hint of the send quotes it as “Don’t check”.</extracomment>
        <translation>Don’t check</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>MusicXMLに書き出す(&amp;X)...</source>
        <extracomment>A menu entry of the File menu; &amp; marks the access key.</extracomment>
        <translation>E&amp;xport MusicXML...</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <extracomment>A menu entry of the File menu; &amp; marks the access key.</extracomment>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>PDFに書き出す(&amp;D)...</source>
        <extracomment>A menu entry of the File menu; &amp; marks the access key.</extracomment>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <extracomment>A menu of the menu bar; &amp; marks the access key. The same for the menus that follow.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>音色(&amp;T)</source>
        <translation>&amp;Tone</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <extracomment>A menu entry whose text, without its access key and its &quot;...&quot;, is also the caption drawn under a toolbar button: a word of at most about 6 Latin letters fits the 34-pixel caption at 11 pixels. The same for the entries that follow.</extracomment>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>送る(&amp;D)</source>
        <translation>S&amp;end...</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>挿入(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>戻る(&amp;Z)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>インポート(&amp;I)...</source>
        <extracomment>A menu entry of the File menu; &amp; marks the access key.</extracomment>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>MIDIファイルに書き出す(&amp;M)...</source>
        <extracomment>A menu entry of the File menu; &amp; marks the access key.</extracomment>
        <translation>Export &amp;MIDI File...</translation>
    </message>
    <message>
        <source>音量プロパティ表示(&amp;V)</source>
        <extracomment>A menu entry of the Help menu that starts the desktop&apos;s volume control.</extracomment>
        <translation>&amp;Volume Control</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <extracomment>A menu entry of the Help menu that shows the about box.</extracomment>
        <translation>&amp;About Tunewright</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>この鍵盤の範囲外です（%1%2）</source>
        <extracomment>A hint above the keyboard, at most about 30 characters: %1%2 is the note played on the MIDI keyboard, &quot;C4&quot; for middle C.</extracomment>
        <translation>Not on this keyboard (%1%2)</translation>
    </message>
    <message>
        <source>仮想ポート「%1」</source>
        <translation>Virtual port “%1”</translation>
    </message>
    <message>
        <source>MIDI入力を開けませんでした。
%1

%2</source>
        <extracomment>A message box: %1 is the input&apos;s name, %2 the reason.</extracomment>
        <translation>The MIDI input could not be opened.
%1

%2</translation>
    </message>
    <message>
        <source>この入力は見つかりません。接続を確かめてください。</source>
        <extracomment>The reason in the message box of a MIDI input that could not be opened.</extracomment>
        <translation>This input is gone. Check that it is connected.</translation>
    </message>
</context>
<context>
    <name>MidiInputMenu</name>
    <message>
        <source>MIDI入力(&amp;M)</source>
        <extracomment>A submenu at the end of the Tone menu that lists the MIDI keyboards.</extracomment>
        <translation>&amp;MIDI Input</translation>
    </message>
    <message>
        <source>なし</source>
        <extracomment>The entry of the MIDI input submenu for no keyboard.</extracomment>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>チーズ</source>
        <extracomment>The cheese of the picture behind the window, as a screen reader names it.</extracomment>
        <translation>Cheese</translation>
    </message>
    <message>
        <source>りんご</source>
        <extracomment>The apple of the picture behind the window, as a screen reader names it.</extracomment>
        <translation>Apple</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>= %1</source>
        <translation>= %1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>ScorePrinter</name>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>ScoreRow</name>
    <message>
        <source>ド&#x3000;&#x3000;</source>
        <extracomment>The pitch of a row of the score list, padded to 6 columns (a full-width character takes two); the same for the pitches that follow.</extracomment>
        <translation>C     </translation>
    </message>
    <message>
        <source>ド＃&#x3000;</source>
        <translation>C♯   </translation>
    </message>
    <message>
        <source>レ&#x3000;&#x3000;</source>
        <translation>D     </translation>
    </message>
    <message>
        <source>レ＃&#x3000;</source>
        <translation>D♯   </translation>
    </message>
    <message>
        <source>ミ&#x3000;&#x3000;</source>
        <translation>E     </translation>
    </message>
    <message>
        <source>ファ&#x3000;</source>
        <translation>F     </translation>
    </message>
    <message>
        <source>ファ＃</source>
        <translation>F♯   </translation>
    </message>
    <message>
        <source>ソ&#x3000;&#x3000;</source>
        <translation>G     </translation>
    </message>
    <message>
        <source>ソ＃&#x3000;</source>
        <translation>G♯   </translation>
    </message>
    <message>
        <source>ラ&#x3000;&#x3000;</source>
        <translation>A     </translation>
    </message>
    <message>
        <source>ラ＃&#x3000;</source>
        <translation>A♯   </translation>
    </message>
    <message>
        <source>シ&#x3000;&#x3000;</source>
        <translation>B     </translation>
    </message>
    <message>
        <source>   16分音符</source>
        <extracomment>The length of a note in a row of the score list, right-aligned in 13 columns (a full-width character takes two); the same for the lengths that follow.</extracomment>
        <translation>    16th note</translation>
    </message>
    <message>
        <source>    8分音符</source>
        <translation>     8th note</translation>
    </message>
    <message>
        <source>付点8分音符</source>
        <translation>   dotted 8th</translation>
    </message>
    <message>
        <source>    4分音符</source>
        <translation> quarter note</translation>
    </message>
    <message>
        <source>付点4分音符</source>
        <translation> dot. quarter</translation>
    </message>
    <message>
        <source>    2分音符</source>
        <translation>    half note</translation>
    </message>
    <message>
        <source>付点2分音符</source>
        <translation>  dotted half</translation>
    </message>
    <message>
        <source>     全音符</source>
        <translation>   whole note</translation>
    </message>
    <message>
        <source>16分休符</source>
        <extracomment>The length of a rest in a row of the score list, right-aligned in 10 columns (a full-width character takes two); the same for the rests that follow.</extracomment>
        <translation> 16th rest</translation>
    </message>
    <message>
        <source> 8分休符</source>
        <translation>  8th rest</translation>
    </message>
    <message>
        <source> 4分休符</source>
        <translation> qtr. rest</translation>
    </message>
    <message>
        <source> 2分休符</source>
        <translation> half rest</translation>
    </message>
    <message>
        <source>  全休符</source>
        <translation>whole rest</translation>
    </message>
    <message>
        <source>↓</source>
        <extracomment>The octave mark of a row of the score list, 2 columns wide (a full-width character takes two): the lower octave&apos;s, the middle one&apos;s, which is blank, and the upper one&apos;s.</extracomment>
        <translation>↓</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
</context>
<context>
    <name>SecondStart</name>
    <message>
        <source>起動中のエディタでファイルを開きます。</source>
        <extracomment>A second start of the editor with a file tells this on standard error, or in a message box.</extracomment>
        <translation>The running editor opens the file.</translation>
    </message>
    <message>
        <source>起動中のエディタが、編集中のデータを確認してからファイルを開きます。</source>
        <extracomment>A second start of the editor with a file tells this on standard error, or in a message box.</extracomment>
        <translation>The running editor asks about unsaved rows, then opens the file.</translation>
    </message>
    <message>
        <source>演奏中または送信中のため、ファイルを開けません。</source>
        <extracomment>A second start of the editor with a file tells this on standard error, or in a message box.</extracomment>
        <translation>The running editor is playing or sending, so it cannot open the file.</translation>
    </message>
    <message>
        <source>メッセージまたはダイアログが開いているため、ファイルを開けません。</source>
        <extracomment>A second start of the editor with a file tells this on standard error, or in a message box.</extracomment>
        <translation>A message or dialog is open in the running editor, so it cannot open the file.</translation>
    </message>
    <message>
        <source>起動中のエディタが応答しません。</source>
        <extracomment>A second start of the editor tells this on standard error, or in a message box.</extracomment>
        <translation>The running editor does not answer.</translation>
    </message>
</context>
<context>
    <name>Send</name>
    <message>
        <source>すべての行とテンポが届きました。</source>
        <extracomment>What a send heard of itself, and the hint that follows it on its own line, in the message box after a send.</extracomment>
        <translation>Every row and the tempo arrived.</translation>
    </message>
    <message>
        <source>送信の音が聞こえませんでした。</source>
        <translation>The send could not be heard.</translation>
    </message>
    <message>
        <source>出力がミュートされていないか、出力先の装置と接続を確認してください。</source>
        <translation>Check that the output is not muted, and check the output device and its cable.</translation>
    </message>
    <message>
        <source>送信の音が小さすぎます。</source>
        <translation>The send is too quiet.</translation>
    </message>
    <message>
        <source>出力の音量を上げてください（50%以上）。</source>
        <translation>Turn the output volume up (50% or more).</translation>
    </message>
    <message>
        <source>送信の音がひずんでいます。</source>
        <translation>The send is distorted.</translation>
    </message>
    <message>
        <source>音量を下げるか、同時に鳴っているほかの音を止めてください。</source>
        <translation>Turn the volume down, or stop other sounds playing at the same time.</translation>
    </message>
    <message>
        <source>送信の音がテンポの部分で途切れました。</source>
        <translation>The send broke off at the tempo.</translation>
    </message>
    <message>
        <source>送信の音が%1行目で途切れました。</source>
        <translation>The send broke off at row %1.</translation>
    </message>
    <message>
        <source>ほかの重い処理を止めて、もう一度送ってください。</source>
        <translation>Stop other heavy work and send again.</translation>
    </message>
    <message>
        <source>%1行目から先のデータが正しく届きませんでした。</source>
        <extracomment>%1 is the first row that did not arrive as sent.</extracomment>
        <translation>The rows from row %1 on did not arrive correctly.</translation>
    </message>
    <message>
        <source>同時に鳴っているほかの音や、音を加工する設定（イコライザーなど）がないか確認してください。</source>
        <translation>Check for other sounds playing at the same time, and for sound effects such as an equalizer.</translation>
    </message>
    <message>
        <source>テンポが正しく届きませんでした。</source>
        <translation>The tempo did not arrive correctly.</translation>
    </message>
    <message>
        <source>同時に鳴っているほかの音がないか確認して、もう一度送ってください。</source>
        <translation>Check for other sounds playing at the same time, and send again.</translation>
    </message>
    <message>
        <source>録音が音になっていないため、送信を確認できませんでした。</source>
        <extracomment>The quoted words name the Listen menu and its entry that turns listening off.</extracomment>
        <translation>The recording holds no usable sound, so the send could not be checked.</translation>
    </message>
    <message>
        <source>「送信の確認」でほかの録音元か「確認しない」を選んでください。</source>
        <translation>Under “Check the send”, choose another recording source or “Don’t check”.</translation>
    </message>
    <message>
        <source>無音</source>
        <extracomment>The peak level of a send that made no sound.</extracomment>
        <translation>silence</translation>
    </message>
    <message>
        <source>届いた行：%1 / %2
ピーク：%3</source>
        <extracomment>The figures of a send that went wrong: %1 the rows heard, %2 the rows sent, %3 the peak level.</extracomment>
        <translation>Rows heard: %1 / %2
Peak: %3</translation>
    </message>
    <message>
        <source>送信の確認：%1</source>
        <extracomment>The message box after a send; %1 is what the send heard, with its hint and figures.</extracomment>
        <translation>Send check: %1</translation>
    </message>
    <message>
        <source>送信先の出力「%1」に問題があるかもしれません。</source>
        <extracomment>The first line of a message box with OK and Cancel before a send; %1 is the output&apos;s name.</extracomment>
        <translation>The output “%1” may not carry the send well.</translation>
    </message>
    <message>
        <source>・ミュートされています。ミュートを解除してください。</source>
        <extracomment>A point of the message box before a send: a problem of the output and what to do.</extracomment>
        <translation>• It is muted. Unmute it.</translation>
    </message>
    <message>
        <source>・音量が%1%です。%2%以上にしてください。</source>
        <extracomment>%1 is the output&apos;s volume, %2 the least volume a send needs, both in percent.</extracomment>
        <translation>• Its volume is %1%. Set it to %2% or more.</translation>
    </message>
    <message>
        <source>・何も接続されていません。ケーブルを確認してください。</source>
        <translation>• Nothing is plugged in. Check the cable.</translation>
    </message>
    <message>
        <source>・Bluetooth の装置です。音が遅れたり崩れたりして、正しく届かないことがあります。</source>
        <translation>• It is a Bluetooth device. Its sound can lag or break up, so the send may not arrive.</translation>
    </message>
    <message>
        <source>・HDMI または DisplayPort の出力です。Chimebox の接続先か確認してください。</source>
        <translation>• It is an HDMI or DisplayPort output. Check that the Chimebox is connected to it.</translation>
    </message>
    <message>
        <source>このまま送信しますか？</source>
        <extracomment>The last line of the message box before a send, above OK and Cancel.</extracomment>
        <translation>Send anyway?</translation>
    </message>
    <message>
        <source>127行目までのデータが送信されます。</source>
        <extracomment>A message box: only the first 127 rows fit into one transfer.</extracomment>
        <translation>Only rows 1 to 127 will be sent.</translation>
    </message>
    <message>
        <source>無効なデータがあります。</source>
        <extracomment>A message box: a row cannot be sent.</extracomment>
        <translation>Some rows cannot be sent.</translation>
    </message>
    <message>
        <source>テンポラリフォルダが取得できません</source>
        <extracomment>A message box: the temporary folder for the transfer signal is missing.</extracomment>
        <translation>The temporary folder cannot be found.</translation>
    </message>
    <message>
        <source>Chimebox へデータを送信します。
接続と音量を確認してＯＫを押してください。</source>
        <extracomment>A message box with OK and Cancel before the melody is sent to the chip.</extracomment>
        <translation>The melody will be sent to the Chimebox.
Check the cable and the volume, then press OK.</translation>
    </message>
    <message>
        <source>送信しても Chimebox に届かないかもしれません。</source>
        <extracomment>The last line of the message box before a send when the sound server could not be asked.</extracomment>
        <translation>A send may not reach the Chimebox.</translation>
    </message>
</context>
<context>
    <name>Sending</name>
    <message>
        <source>Chimebox に送信</source>
        <extracomment>The caption of the small window shown while a melody is sent.</extracomment>
        <translation>Send to the Chimebox</translation>
    </message>
    <message>
        <source>Chimebox にデータを送信しています</source>
        <extracomment>The one line of the small window shown while a melody is sent.</extracomment>
        <translation>Sending the melody to the Chimebox</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Chimebox のメロディエディタ</source>
        <extracomment>The splash window&apos;s line under the program&apos;s name, at most 250 pixels at 14 pixels.</extracomment>
        <translation>The melody editor of the Chimebox</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>使い方: tunewright [オプション] [ファイル]

Chimebox のメロディを作成するエディタです。

引数:
  ファイル      開くメロディファイル（.tun）、またはインポートする
                MIDI ファイル、RTTTL 着信メロディか MusicXML の楽譜。
                エディタが既に起動しているときは、そのウィンドウで開きます。

オプション:
  -h, --help    このヘルプを表示して終了します。
  --version     バージョンを表示して終了します。
  --lang 言語   表示の言語を ja（日本語）か en（英語）にします。
                指定しないときはデスクトップの言語に従います。
  --verbose     サウンドライブラリ（FluidSynth、ALSA、JACK、RtMidi）の
                メッセージも標準エラー出力に表示します。

Qt の標準オプション（-platform、-style など）も使えます。</source>
        <extracomment>The editor&apos;s --help on a terminal: lines of at most 79 columns (a full-width character takes two); the option names and the words ja and en stay as they are.</extracomment>
        <translation>Usage: tunewright [options] [file]

An editor for the melodies of the Chimebox.

Arguments:
  file          A melody file (.tun) to open, or a MIDI file, an RTTTL
                ringtone or a MusicXML score to import. If the editor is
                already running, its window opens the file.

Options:
  -h, --help    Show this help and exit.
  --version     Show the version and exit.
  --lang LANG   Show the texts in ja (Japanese) or en (English). Without it
                the editor follows the desktop&apos;s language.
  --verbose     Also show the messages of the sound libraries (FluidSynth,
                ALSA, JACK, RtMidi) on standard error.

Qt&apos;s standard options (-platform, -style and others) work too.</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <extracomment>A line on standard error after &quot;tunewright: &quot;.</extracomment>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>開けるファイルは一つだけです: %1</source>
        <extracomment>A line on standard error after &quot;tunewright: &quot;.</extracomment>
        <translation>only one file can be opened: %1</translation>
    </message>
    <message>
        <source>不明な言語です: %1（ja または en）</source>
        <extracomment>A line on standard error after &quot;tunewright: &quot;; ja and en stay as they are.</extracomment>
        <translation>unknown language: %1 (ja or en)</translation>
    </message>
    <message>
        <source>「tunewright --help」で使い方を表示します。</source>
        <extracomment>A line on standard error below a problem with the command line.</extracomment>
        <translation>Run &apos;tunewright --help&apos; to see the options.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>サウンドデバイスが不正です。

サウンドサーバー（PulseAudio または PipeWire）に接続できません。
鍵盤を押しても演奏しても、音は出ません。
Chimebox へのデータ送信もできません。</source>
        <extracomment>A message box at start-up: the editor runs without sound and cannot send.</extracomment>
        <translation>No sound output.

Cannot connect to the sound server (PulseAudio or PipeWire).
The keys and Play make no sound.
Sending to the Chimebox does not work either.</translation>
    </message>
    <message>
        <source>サウンドデバイスが不正です。

サウンドサーバー（PulseAudio または PipeWire）が応答しません。
鍵盤を押しても演奏しても、音は出ません。
Chimebox へのデータ送信もできません。</source>
        <extracomment>A message box at start-up: the editor runs without sound and cannot send.</extracomment>
        <translation>No sound output.

The sound server (PulseAudio or PipeWire) does not answer.
The keys and Play make no sound.
Sending to the Chimebox does not work either.</translation>
    </message>
    <message>
        <source>サウンドデバイスが不正です。

シンセサイザーを起動できません。
鍵盤を押しても演奏しても、音は出ません。</source>
        <extracomment>A message box at start-up: the editor runs without sound, but can still send.</extracomment>
        <translation>No sound output.

The synthesizer cannot start.
The keys and Play make no sound.</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the names of the packages of the message box that follows.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>起動できません

音量を調節するプログラムが見つかりません。
次のどれかのパッケージをインストールしてください。
%1</source>
        <extracomment>A message box of the volume entry; %1 is the list of Debian packages that bring a mixer.</extracomment>
        <translation>Cannot start

No volume control program was found.
Install one of these packages:
%1</translation>
    </message>
    <message>
        <source>既に起動しています。</source>
        <extracomment>A message box at start-up, when the editor already runs.</extracomment>
        <translation>Tunewright is already running.</translation>
    </message>
    <message>
        <source>サウンドデバイスが不正です。</source>
        <extracomment>A message box: the sound output is lost.</extracomment>
        <translation>No sound output.</translation>
    </message>
    <message>
        <source>編集中のデータが初期化されます。よろしいですか？</source>
        <extracomment>A message box with OK and Cancel, before an unsaved melody is replaced.</extracomment>
        <translation>The rows you are editing will be cleared. Continue?</translation>
    </message>
    <message>
        <source>編集中のデータは保存されていません。
終了してもよろしいですか？</source>
        <extracomment>A message box with OK and Cancel, when the window closes with unsaved rows.</extracomment>
        <translation>Your rows are not saved.
Quit anyway?</translation>
    </message>
    <message>
        <source>起動できません</source>
        <extracomment>A message box: the volume control could not be started.</extracomment>
        <translation>Cannot start</translation>
    </message>
    <message>
        <source>サウンドサーバー（PulseAudio または PipeWire）に接続できません。</source>
        <extracomment>A line of a message box or a note: the sound server is not there.</extracomment>
        <translation>Cannot connect to the sound server (PulseAudio or PipeWire).</translation>
    </message>
    <message>
        <source>サウンドサーバー（PulseAudio または PipeWire）が応答しません。</source>
        <extracomment>A line of a message box or a note: the sound server does not answer.</extracomment>
        <translation>The sound server (PulseAudio or PipeWire) does not answer.</translation>
    </message>
    <message>
        <source>鍵盤を押しても演奏しても、音は出ません。</source>
        <extracomment>The second line of the note that the sound stopped coming, as the start-up says it.</extracomment>
        <translation>The keys and Play make no sound.</translation>
    </message>
    <message>
        <source>サウンドサーバーにつながりました。鍵盤と演奏の音が出ます。</source>
        <extracomment>A note over the keyboard while the editor runs: the sound comes again.</extracomment>
        <translation>The sound server answers again. The keys and Play make sound.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>無題</source>
        <extracomment>The title box&apos;s text of a new melody, and the file name offered for it. Up to 32 half-width characters.</extracomment>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>タイトルは全角32文字分までです。</source>
        <extracomment>A message box: the title is cut to its limit.</extracomment>
        <translation>A title can be at most 32 full-width characters (64 half-width).</translation>
    </message>
    <message>
        <source>タイトルに使えない文字を「?」に置き換えました。</source>
        <extracomment>A tooltip at the title box, and a line of the command line: characters the melody file cannot hold became &quot;?&quot;.</extracomment>
        <translation>Characters a title cannot hold were replaced with “?”.</translation>
    </message>
</context>
<context>
    <name>ToneMenu</name>
    <message>
        <source>ビープ</source>
        <extracomment>An entry of the Tone menu: the sound of the keyboard and of playback. The same for the tones that follow.</extracomment>
        <translation>Beep</translation>
    </message>
    <message>
        <source>オルゴール</source>
        <translation>Music Box</translation>
    </message>
    <message>
        <source>ピアノ</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>ギター</source>
        <translation>Guitar</translation>
    </message>
    <message>
        <source>トランペット</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>オルガン</source>
        <translation>Organ</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>演奏</source>
        <extracomment>The caption drawn under the play button, 34 pixels wide at 11 pixels.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <extracomment>The caption drawn under the play button while a melody plays, 34 pixels wide at 11 pixels.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>新しく曲を作成する</source>
        <extracomment>The tooltip of a toolbar button; the same for the tooltips that follow.</extracomment>
        <translation>Start a new melody</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>ファイルに保存する</source>
        <translation>Save to a file</translation>
    </message>
    <message>
        <source>データを送る</source>
        <translation>Send the melody</translation>
    </message>
    <message>
        <source>演奏を開始する</source>
        <translation>Play the melody</translation>
    </message>
    <message>
        <source>演奏を停止する</source>
        <extracomment>The play button&apos;s tooltip while a melody plays.</extracomment>
        <translation>Stop playing</translation>
    </message>
    <message>
        <source>選択範囲をコピーします</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <source>コピーされた内容を貼り付けます</source>
        <translation>Paste the copied rows</translation>
    </message>
    <message>
        <source>選択行に1行挿入されます</source>
        <translation>Insert a row at the selection</translation>
    </message>
    <message>
        <source>選択行が削除されます</source>
        <translation>Delete the selected rows</translation>
    </message>
    <message>
        <source>一つ前の編集動作を戻します</source>
        <translation>Undo the last edit</translation>
    </message>
    <message>
        <source>終了する</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
