<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>%1 version information</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>複数の画像を1枚にまとめる</source>
        <translation>Merges many pictures into one</translation>
    </message>
    <message>
        <source>本ﾌﾟﾛｸﾞﾗﾑはﾌﾘｰｿﾌﾄです｡</source>
        <translation>This program is free software.</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑ情報(&amp;S)...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>System information is not available at this time</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝ ﾀｲﾄﾙ</source>
        <translation>Application title</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>ｳｲﾝﾄﾞｳを開かずに､自動保存でｳｲﾝﾄﾞｳにﾄﾞﾛｯﾌﾟしたときと同じように､指定した画像からﾍﾟｰｼﾞを作成します｡ｵﾌﾟｼｮﾝは保存された設定をこの実行に限って置き換えます｡
終了ｺｰﾄﾞ: 0 すべて配置して保存しました; 1 読み込めないﾌｧｲﾙか一部だけ読み込めたﾌｧｲﾙがありました(一覧を表示します｡ﾍﾟｰｼﾞは書き込まれます); 2 ﾍﾟｰｼﾞを書き込めませんでした(そこで終了します); 64 使い方の誤り｡</source>
        <translation>Composes pages from the pictures given, as a drop onto the window with automatic saving would, without a window. Options override the stored settings for this run only.
Exit status: 0 all placed and saved; 1 some files could not be read or only in part (listed; the pages are still written); 2 a page could not be written (the run stops there); 64 a usage error.</translation>
    </message>
    <message>
        <source>ｳｲﾝﾄﾞｳを開かずに実行します｡</source>
        <translation>Run without a window.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの大きさ(画素)｡ｻﾑﾈｲﾙの大きさは枚数から決まります｡</source>
        <translation>Page size in pixels; the cells follow from the grid.</translation>
    </message>
    <message>
        <source>ｻﾑﾈｲﾙの大きさ(画素)｡ﾍﾟｰｼﾞの大きさは枚数から決まります｡</source>
        <translation>Cell size in pixels; the page follows from the grid.</translation>
    </message>
    <message>
        <source>列数 x 行数｡</source>
        <translation>Columns x rows.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの形式: jpg､bmp､png､webp､tif または pdf(ﾌｧｲﾙ全部を1つのPDFに)｡</source>
        <translation>Page format: jpg, bmp, png, webp, tif or pdf (all the files in one PDF).</translation>
    </message>
    <message>
        <source>JPEGの画質､0 から 100｡</source>
        <translation>JPEG quality, 0 to 100.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞを保存するﾌｫﾙﾀﾞｰ(省略時: 現在のﾌｫﾙﾀﾞｰ)｡</source>
        <translation>Folder for the pages (default: the current folder).</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞのﾌｧｲﾙﾈｰﾑ｡</source>
        <translation>Base name of the page files.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ番号の桁数､1 から 5｡</source>
        <translation>Digits of the page number, 1 to 5.</translation>
    </message>
    <message>
        <source>最初のﾍﾟｰｼﾞ番号(省略時 1)｡</source>
        <translation>Number of the first page (default 1).</translation>
    </message>
    <message>
        <source>同じ名前のﾍﾟｰｼﾞﾌｧｲﾙを上書きします(省略時: 上書きせずに終了します)｡</source>
        <translation>Replace existing page files (default: stop instead).</translation>
    </message>
    <message>
        <source>画像を展開するｽﾚｯﾄﾞの数(省略時: ｺｱごとに 1 つ)｡</source>
        <translation>Decoding threads (default: one per core).</translation>
    </message>
    <message>
        <source>進み具合のﾊﾞｰを表示しません｡</source>
        <translation>No progress bar.</translation>
    </message>
    <message>
        <source>ﾒｯｾｰｼﾞと理由の言語: en (省略時) または ja｡</source>
        <translation>Language of the messages and of the reasons: en (the default) or ja.</translation>
    </message>
    <message>
        <source>画像ﾌｧｲﾙ､またはその中の画像を表すﾌｫﾙﾀﾞｰ｡</source>
        <translation>Pictures, or folders standing for the pictures in them.</translation>
    </message>
    <message>
        <source>--%1 %2: %3 を指定して下さい</source>
        <translation>--%1 %2: expected %3</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>WIDTHxHEIGHT (それぞれ 1 から 32767)</source>
        <translation>WIDTHxHEIGHT, each 1 to 32767</translation>
    </message>
    <message>
        <source>COLUMNSxROWS (それぞれ 1 から 32767)</source>
        <translation>COLUMNSxROWS, each 1 to 32767</translation>
    </message>
    <message>
        <source>jpg､bmp､png､webp､tif または pdf</source>
        <translation>jpg, bmp, png, webp, tif or pdf</translation>
    </message>
    <message>
        <source>en または ja</source>
        <translation>en or ja</translation>
    </message>
    <message>
        <source>--name: ﾌｧｲﾙﾈｰﾑが空です</source>
        <translation>--name: the base name is empty</translation>
    </message>
    <message>
        <source>%1: 相対ﾊﾟｽには現在のﾌｫﾙﾀﾞｰが必要ですが､見つかりません(削除されましたか？)</source>
        <translation>%1: a relative path needs the current folder, which cannot be found (was it deleted?)</translation>
    </message>
    <message>
        <source>--size と --cell はどちらか一方だけを指定して下さい</source>
        <translation>give --size or --cell, not both</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙもﾌｫﾙﾀﾞｰも指定されていません</source>
        <translation>no files or folders given</translation>
    </message>
    <message>
        <source>使い方は &apos;pixquilt --batch --help&apos; で表示されます｡</source>
        <translation>Try &apos;pixquilt --batch --help&apos;.</translation>
    </message>
    <message>
        <source>%1 を読み込めませんでした: %2</source>
        <translation>could not read %1: %2</translation>
    </message>
    <message>
        <source>%1 は一部だけ配置しました: %2</source>
        <translation>placed only in part %1: %2</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞを指定どおりに配置できません: ﾍﾟｰｼﾞ %1､枚数 %2､ｻﾑﾈｲﾙ %3 画素</source>
        <translation>the page cannot be laid out as asked: a %1 page of %2 cells of %3 pixels</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙﾈｰﾑ %1: ﾌｫﾙﾀﾞｰの区切りが含まれているため､ﾍﾟｰｼﾞが %2 の外に書き込まれてしまいます</source>
        <translation>base name %1: a base name cannot hold a folder separator; the pages would be written outside %2</translation>
    </message>
    <message>
        <source>%1 ｲｲｴ: ﾌｧｲﾙはそのままです(--overwrite で上書きします)</source>
        <translation>%1 No: the file stays (--overwrite replaces it)</translation>
    </message>
    <message>
        <source>%1 / %2 ﾌｧｲﾙ</source>
        <translation>%1 / %2 files</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを置く順序: given (指定した順､省略時)､name (名前の自然順)､date (撮影日時､なければ更新日時)､mtime (更新日時)｡</source>
        <translation>Order of the files: given (as given, the default), name (natural name order), date (date taken, else modification time), mtime (modification time).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを置く順序を逆にします｡</source>
        <translation>Place the files in the reverse order.</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞｰはｻﾌﾞﾌｫﾙﾀﾞｰの画像まで､ﾌｫﾙﾀﾞｰごとに名前の自然順で置きます(省略時: 直下の画像だけ)｡</source>
        <translation>Read folders with all their sub-folders, folder by folder in natural name order (default: only the pictures directly inside).</translation>
    </message>
    <message>
        <source>保存したﾍﾟｰｼﾞごとに､各ｾﾙの元ﾌｧｲﾙと位置を記録した &lt;ﾍﾟｰｼﾞのﾌｧｲﾙ名&gt;.json を書き込みます｡</source>
        <translation>Beside each saved page, write &lt;page file name&gt;.json recording each cell&apos;s source file and where it lies on the page.</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞｰを監視し､書き終わった画像ﾌｧｲﾙを届いた順に置きます｡監視の開始前からあるﾌｧｲﾙは置きません｡SIGINT か SIGTERM で､置いているﾌｧｲﾙを終えて途中のﾍﾟｰｼﾞを保存し､終了ｺｰﾄﾞ 0 で終わります｡ﾌｫﾙﾀﾞｰが削除されるか名前が変わったときは､途中のﾍﾟｰｼﾞを保存して終了ｺｰﾄﾞ 3 で終わります｡</source>
        <translation>Watch a folder and place each picture file that arrives complete, in order of arrival; files already there are not placed. SIGINT or SIGTERM finishes the file being placed, saves the partly filled page and exits with status 0. If the folder is removed or renamed, the partly filled page is saved and the status is 3.</translation>
    </message>
    <message>
        <source>given､name､date または mtime</source>
        <translation>given, name, date or mtime</translation>
    </message>
    <message>
        <source>%1 を監視しています｡終了するには Ctrl+C を押して下さい｡</source>
        <translation>Watching %1. Press Ctrl+C to stop.</translation>
    </message>
    <message>
        <source>間隔､余白､帯の色: #rrggbb または色の名前(省略時 black)｡</source>
        <translation>Colour of the gaps, margin and bands: #rrggbb or a colour name (default black).</translation>
    </message>
    <message>
        <source>画像でｻﾑﾈｲﾙ全体を埋め､はみ出した部分を切り取ります(省略時: 画像全体を収めます)｡</source>
        <translation>Fill each cell with its picture, cropping what overhangs (default: fit the whole picture).</translation>
    </message>
    <message>
        <source>各ﾍﾟｰｼﾞの上に書く文字列(--caption と同じ記号が使えます)｡</source>
        <translation>Line at the top of each page (the tokens of --caption).</translation>
    </message>
    <message>
        <source>各ﾍﾟｰｼﾞの下に書く文字列(--caption と同じ記号が使えます)｡</source>
        <translation>Line at the bottom of each page (the tokens of --caption).</translation>
    </message>
    <message>
        <source>解像度(dpi)｡保存するﾍﾟｰｼﾞに記録します(--paper の省略時 300)｡</source>
        <translation>Resolution in dots per inch, stored in every page (300 with --paper unless given).</translation>
    </message>
    <message>
        <source>#rrggbb または色の名前(white､navy など)</source>
        <translation>#rrggbb or a colour name (white, navy, ...)</translation>
    </message>
    <message>
        <source>--paper は --size とも --cell とも一緒に指定できません</source>
        <translation>--paper cannot be given with --size or --cell</translation>
    </message>
    <message>
        <source>--paper %1 を %2 dpi にすると､ﾍﾟｰｼﾞが 32767 画素を超えます</source>
        <translation>--paper %1 at %2 dpi makes a page of more than 32767 pixels</translation>
    </message>
    <message>
        <source>画像を囲む線の色: #rrggbb または色の名前(省略時 white)｡</source>
        <translation>Colour of the line around each picture: #rrggbb or a colour name (default white).</translation>
    </message>
    <message>
        <source>前回のﾍﾟｰｼﾞ %1 は使えないため､新しいﾍﾟｰｼﾞから始めます: %2</source>
        <translation>the kept page %1 cannot be used; starting a new page: %2</translation>
    </message>
    <message>
        <source>前回のﾍﾟｰｼﾞの %1 が見つからないため､そのｺﾏは空けてあります</source>
        <translation>%1 of the kept page is gone; its cell is left empty</translation>
    </message>
    <message numerus="yes">
        <source>すでにあった %n 個の画像はそのままにします(--existing place で先に配置します)</source>
        <translation>
            <numerusform>%n picture already there is left alone (--existing place places it first).</numerusform>
            <numerusform>%n pictures already there are left alone (--existing place places them first).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 個のﾌｧｲﾙが次の開始を待っています</source>
        <translation>
            <numerusform>%n file waits for the next start</numerusform>
            <numerusform>%n files wait for the next start</numerusform>
        </translation>
    </message>
    <message>
        <source>監視を初めて始めるとき､ﾌｫﾙﾀﾞｰにすでにある画像を先に配置するか(place)､そのままにするか(skip､省略時)｡</source>
        <translation>At a watch&apos;s first start, place the pictures already in the folder first (place) or leave them alone (skip, the default).</translation>
    </message>
    <message numerus="yes">
        <source>読み込めないﾌｧｲﾙが %n 件あり､飛ばしました</source>
        <translation>
            <numerusform>%n file could not be read and was passed over</numerusform>
            <numerusform>%n files could not be read and were passed over</numerusform>
        </translation>
    </message>
    <message>
        <source>ｷｬﾌﾟｼｮﾝを折り返す最大の行数､1 から 3(省略時 1)｡入りきらない部分は中ほどを…で省きます｡</source>
        <translation>The most lines a caption wraps onto, 1 to 3 (default 1); what still does not fit loses its middle to &quot;…&quot;.</translation>
    </message>
    <message>
        <source>ｷｬﾌﾟｼｮﾝ､ﾍｯﾀﾞｰ､ﾌｯﾀｰのﾌｫﾝﾄ名(省略時 Noto Sans CJK JP)｡</source>
        <translation>Font family of the caption, header and footer (default Noto Sans CJK JP).</translation>
    </message>
    <message>
        <source>文字の色: #rrggbb または色の名前(省略時: 背景色に合わせて黒か白)｡</source>
        <translation>Colour of the text: #rrggbb or a colour name (default: black or white, whichever contrasts with the background).</translation>
    </message>
    <message>
        <source>次のいずれか: %1</source>
        <translation>one of: %1</translation>
    </message>
    <message>
        <source>--fill で切り取る位置: 両端を同じだけ(centre､省略時)か､目を引く部分を残すように(attention)｡</source>
        <translation>Where --fill crops: evenly on both sides (centre, default) or keeping what draws the eye (attention).</translation>
    </message>
    <message>
        <source>PDF の文書情報に書く題名(省略時: PDF のﾌｧｲﾙ名から拡張子を除いたもの)｡</source>
        <translation>Title written into the PDF&apos;s document information (default: the PDF&apos;s file name without its extension).</translation>
    </message>
    <message>
        <source>各画像の下に書く文字列｡{name} {stem} {folder} {date} {n} {page} {pages} {w} {h} {today}､撮影情報の {camera} {lens} {exposure} {aperture} {iso} {focal} {title} {description} {rating} {keywords} {gps} {exif:ｷｰ} {xmp:ｷｰ} {iptc:ｷｰ}､動画の {duration} {time} {codec} {video} は置き換えられます(無い情報は空になります)｡</source>
        <translation>Caption under each picture; {name} {stem} {folder} {date} {n} {page} {pages} {w} {h} {today}, from the photo&apos;s metadata {camera} {lens} {exposure} {aperture} {iso} {focal} {title} {description} {rating} {keywords} {gps} {exif:KEY} {xmp:KEY} {iptc:KEY}, and a video&apos;s {duration} {time} {codec} {video} are replaced (empty when the file does not say).</translation>
    </message>
    <message>
        <source>用紙: %1 (横向きは -landscape を付けます)､または 210x297mm のような幅x高さ(mm､in､pt)｡ﾍﾟｰｼﾞの大きさは用紙と解像度から決まります｡</source>
        <translation>Paper: %1 (add -landscape for landscape), or any WIDTHxHEIGHT with mm, in or pt such as 210x297mm; the page size follows from the paper and the resolution.</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数(画素)､または 5mm､0.5in､14pt のような長さ</source>
        <translation>a whole number from %1 to %2 (pixels), or a length such as 5mm, 0.5in or 14pt</translation>
    </message>
    <message>
        <source>次のいずれか(-landscape を付けても可)､または 210x297mm のような幅x高さ(mm､in､pt): %1</source>
        <translation>one of (optionally with -landscape), or WIDTHxHEIGHT with mm, in or pt such as 210x297mm: %1</translation>
    </message>
    <message>
        <source>ｻﾑﾈｲﾙどうしの間隔(画素､省略時 0)｡--dpi か --paper があれば 5mm､0.2in､14pt のようにも指定できます｡</source>
        <translation>Space between the cells in pixels (default 0); with --dpi or --paper also as 5mm, 0.2in or 14pt.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの周りの余白(画素､省略時 0)｡--dpi か --paper があれば mm､in､pt でも指定できます｡</source>
        <translation>Margin around the page in pixels (default 0); with --dpi or --paper also in mm, in or pt.</translation>
    </message>
    <message>
        <source>ｷｬﾌﾟｼｮﾝ､ﾍｯﾀﾞｰ､ﾌｯﾀｰの文字の大きさ(画素､省略時 12)｡--dpi か --paper があれば 10pt のようにも指定できます｡</source>
        <translation>Text size of the caption, header and footer in pixels (default 12); with --dpi or --paper also as 10pt.</translation>
    </message>
    <message>
        <source>各画像を囲む線の太さ(画素､省略時 0: 線なし)｡--dpi か --paper があれば mm､in､pt でも指定できます｡</source>
        <translation>Width in pixels of a line around each picture (default 0: none); with --dpi or --paper also in mm, in or pt.</translation>
    </message>
    <message>
        <source>動画 1 本から取るｺﾏ数 0 から 1000(省略時 0: 代表の 1 ｺﾏ)｡N ならば長さ全体から等間隔に N ｺﾏを順に並べ､ｷｬﾌﾟｼｮﾝがあれば各ｺﾏの時刻を書きます｡</source>
        <translation>frames taken from each video, 0 to 1000 (default 0: one representative frame). N places N frames at even intervals over its length, in order, each captioned with its time when a caption is set.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>ﾘｾｯﾄ</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>自動連続保存をｷｬﾝｾﾙできます｡</source>
        <translation>Cancels the automatic saving in progress.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ここにﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい(複数可）｡</source>
        <translation>Drop files here (several at once are fine).</translation>
    </message>
    <message>
        <source>自動連続保存</source>
        <translation>Automatic saving</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>同名ﾌｧｲﾙの上書許可</source>
        <translation>Overwrite existing files</translation>
    </message>
    <message>
        <source>ﾁｪｯｸをONにすると上書保存時の確認を行いません｡</source>
        <translation>When ticked, files are overwritten without asking.</translation>
    </message>
    <message>
        <source>画像が埋まったら自動的に保存する</source>
        <translation>Save full pages automatically</translation>
    </message>
    <message>
        <source>ﾁｪｯｸをONにすると画像の保存時に問い合わせを行いません。</source>
        <translation>When ticked, pages are saved without asking.</translation>
    </message>
    <message>
        <source>JPG形式で自動保存します｡</source>
        <translation>Saves automatically in JPG format.</translation>
    </message>
    <message>
        <source>BMP形式で自動保存します｡</source>
        <translation>Saves automatically in BMP format.</translation>
    </message>
    <message>
        <source>ｸﾘｯｸするといつでもJPG形式で画像を保存します。</source>
        <translation>Click to save the page in JPG format at any time.</translation>
    </message>
    <message>
        <source>JPGの画質を設定します｡</source>
        <translation>Sets the JPG quality.</translation>
    </message>
    <message>
        <source>高画質</source>
        <translation>High</translation>
    </message>
    <message>
        <source>低画質</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>ｸﾘｯｸするといつでも画像をBMP方式で保存します｡</source>
        <translation>Click to save the page in BMP format at any time.</translation>
    </message>
    <message>
        <source>画像保存時のﾌｧｲﾙﾈｰﾑを指定します｡</source>
        <translation>Sets the file name pages are saved under.</translation>
    </message>
    <message>
        <source>桁数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙﾈｰﾑに付加する連番の桁数を指定します｡</source>
        <translation>Sets the number of digits of the number added to the file name.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙﾈｰﾑに付加する連番の初期値を指定します。</source>
        <translation>Sets the first number added to the file name.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞを1に戻します｡</source>
        <translation>Resets the page to 1.</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞｰ名</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>最後にﾄﾞﾛｯﾌﾟしたﾌｧｲﾙのﾌｫﾙﾀﾞｰが保存時のﾌｫﾙﾀﾞｰです｡</source>
        <translation>The folder of the last file dropped is where pages are saved.</translation>
    </message>
    <message>
        <source>画像の大きさと分割のｲﾒｰｼﾞが表示されます｡</source>
        <translation>Shows the page&apos;s size and how it is divided.</translation>
    </message>
    <message>
        <source>総画素</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>保存する画像の高さを指定します｡</source>
        <translation>Sets the height of the saved page.</translation>
    </message>
    <message>
        <source>縦枚数</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>画像の分割数を指定します｡</source>
        <translation>Sets how many pictures the page is divided into.</translation>
    </message>
    <message>
        <source>ｻﾑﾈｲﾙ</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>ｻﾑﾈｲﾙの高さを指定します｡</source>
        <translation>Sets the height of a cell.</translation>
    </message>
    <message>
        <source>保存する画像の幅を指定します｡</source>
        <translation>Sets the width of the saved page.</translation>
    </message>
    <message>
        <source>横枚数</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>ｻﾑﾈｲﾙの幅を指定します｡</source>
        <translation>Sets the width of a cell.</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>設定を適用すると同時に現在の画像をｸﾘｱします｡</source>
        <translation>Applies the settings and clears the current page.</translation>
    </message>
</context>
<context>
    <name>LiveFolder</name>
    <message>
        <source>ﾌｫﾙﾀﾞｰを監視中: %1</source>
        <translation>Watching folder: %1</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞｰの監視を終了しました: %1</source>
        <translation>Stopped watching %1</translation>
    </message>
    <message>
        <source>！！監視中のﾌｫﾙﾀﾞｰが削除されたか名前が変わりました｡監視を終了しました: %1</source>
        <translation>!! The watched folder was removed or renamed; watching stopped: %1</translation>
    </message>
    <message>
        <source>！！%1 を監視できません: %2</source>
        <translation>!! Cannot watch %1: %2</translation>
    </message>
    <message>
        <source>！！%1 を書き込めませんでした｡監視を終了しました: %2</source>
        <translation>!! Could not write %1. The watch has ended: %2</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの記録として読めません</source>
        <translation>not a record of a page</translation>
    </message>
    <message>
        <source>枚数かｻﾑﾈｲﾙの大きさが変わっています</source>
        <translation>the grid or the thumbnail size has changed</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞの記録 %1 を書き込めませんでした: %2</source>
        <translation>The page&apos;s record %1 could not be written: %2</translation>
    </message>
    <message>
        <source>順序(&amp;N)</source>
        <translation>&amp;Order</translation>
    </message>
    <message>
        <source>名前の順</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>撮影日時の順</source>
        <translation>By date taken</translation>
    </message>
    <message>
        <source>更新日時の順</source>
        <translation>By modification time</translation>
    </message>
    <message>
        <source>逆の順(&amp;V)</source>
        <translation>Re&amp;verse</translation>
    </message>
    <message>
        <source>ｺﾏ %1 が2度記録されています</source>
        <translation>cell %1 is listed twice</translation>
    </message>
    <message>
        <source>知らない項目 %1 があります</source>
        <translation>an unknown field %1</translation>
    </message>
    <message>
        <source>！！%1 は一部だけ読めたものを配置しました｡</source>
        <translation>!! %1 was placed from only part of its data.</translation>
    </message>
    <message numerus="yes">
        <source>ﾍﾟｰｼﾞの %1 ｺﾏに %n 件の記録があります</source>
        <translation>
            <numerusform>%n entry for a page of %1 cells</numerusform>
            <numerusform>%n entries for a page of %1 cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>監視の開始前からある %n ﾌｧｲﾙは置きません｡</source>
        <translation>
            <numerusform>%n file was there before the watch began and is not placed.</numerusform>
            <numerusform>%n files were there before the watch began and are not placed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回のﾍﾟｰｼﾞを復元しました｡(%n 枚)</source>
        <translation>
            <numerusform>The page from last time is back. (%n picture)</numerusform>
            <numerusform>The page from last time is back. (%n pictures)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>！！前回のﾍﾟｰｼﾞの %n ﾌｧｲﾙが見つからないため､空けてあります: %1</source>
        <translation>
            <numerusform>!! %n file of the page from last time was not found; its cell is left empty: %1</numerusform>
            <numerusform>!! %n files of the page from last time were not found; their cells are left empty: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダーを監視(&amp;W)…</source>
        <translation>&amp;Watch a Folder…</translation>
    </message>
    <message>
        <source>監視するフォルダーを選んで下さい</source>
        <translation>Choose the folder to watch</translation>
    </message>
    <message>
        <source>！！ﾌｫﾙﾀﾞｰの監視中はﾄﾞﾛｯﾌﾟを受け付けません｡CANCEL で監視を終了できます｡</source>
        <translation>!! No drops while a folder is watched. CANCEL ends the watch.</translation>
    </message>
    <message>
        <source>！！前回のﾍﾟｰｼﾞを復元できませんでした: %1</source>
        <translation>!! The page from last time could not be restored: %1</translation>
    </message>
    <message>
        <source>ファイルの順序と範囲</source>
        <translation>Order and scope of the files</translation>
    </message>
    <message>
        <source>ドロップした順</source>
        <translation>As dropped</translation>
    </message>
    <message>
        <source>フォルダーはサブフォルダーまで読み込む(&amp;U)</source>
        <translation>Read folders with their s&amp;ub-folders</translation>
    </message>
    <message>
        <source>ページごとに配置の記録(JSON)を保存する(&amp;X)</source>
        <translation>Save a record of what went &amp;where (JSON) beside each page</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)…</source>
        <translation>&amp;About Pixquilt…</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>フォルダーを追加(&amp;D)…</source>
        <translation>Add &amp;Folder…</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ページの詳細設定(&amp;P)…</source>
        <translation>&amp;Page Design…</translation>
    </message>
    <message>
        <source>次回の起動から%1で表示します｡</source>
        <translation>Pixquilt will be shown in %1 from its next start.</translation>
    </message>
    <message>
        <source>画像を追加(&amp;A)…</source>
        <translation>&amp;Add Pictures…</translation>
    </message>
    <message>
        <source>画像ファイル (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>追加するフォルダーを選んで下さい</source>
        <translation>Choose the folder to add</translation>
    </message>
    <message>
        <source>追加する画像ファイルを選んで下さい</source>
        <translation>Choose the pictures to add</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>%1形式で書き込む機能がありません｡(Qt の画像形式ﾌﾟﾗｸﾞｲﾝ qt6-image-formats-plugins が必要です)</source>
        <translation>Cannot write the %1 format. (Qt&apos;s image format plugins, qt6-image-formats-plugins, are needed.)</translation>
    </message>
    <message>
        <source>自動保存の形式(&amp;F)</source>
        <translation>Automatic Save &amp;Format</translation>
    </message>
    <message>
        <source>印刷(&amp;P)…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾀｰ %1 で印刷できませんでした｡</source>
        <translation>Could not print on the printer %1.</translation>
    </message>
    <message>
        <source>%1形式で自動保存します｡(設定 ▸ 自動保存の形式)</source>
        <translation>Full pages are saved as %1 (Settings ▸ Automatic Save Format).</translation>
    </message>
</context>
<context>
    <name>PageDesign</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>なし (総画素のまま)</source>
        <translation>None (the page size in pixels)</translation>
    </message>
    <message>
        <source>キャプション(&amp;C)</source>
        <translation>&amp;Caption</translation>
    </message>
    <message>
        <source>フッター(&amp;O)</source>
        <translation>Foote&amp;r</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>ヘッダー(&amp;E)</source>
        <translation>H&amp;eader</translation>
    </message>
    <message>
        <source>ページの詳細設定</source>
        <translation>Page Design</translation>
    </message>
    <message>
        <source>余白(&amp;M)</source>
        <translation>&amp;Margin</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文字の大きさ(&amp;Z)</source>
        <translation>Caption si&amp;ze</translation>
    </message>
    <message>
        <source>枠いっぱいに切り抜く(&amp;I)</source>
        <translation>F&amp;ill the cell, cropping</translation>
    </message>
    <message>
        <source>横向き(&amp;L)</source>
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>用紙(&amp;R)</source>
        <translation>&amp;Paper</translation>
    </message>
    <message>
        <source>画像全体を収める(&amp;T)</source>
        <translation>Fi&amp;t the whole picture</translation>
    </message>
    <message>
        <source>背景色(&amp;B)</source>
        <translation>&amp;Background</translation>
    </message>
    <message>
        <source>色を選ぶ(&amp;K)…</source>
        <translation>Pic&amp;k Colour…</translation>
    </message>
    <message>
        <source>解像度(&amp;D)</source>
        <translation>&amp;Dots per inch</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>間隔(&amp;G)</source>
        <translation>&amp;Gap</translation>
    </message>
    <message>
        <source>枠線(&amp;F)</source>
        <translation>&amp;Frame line</translation>
    </message>
    <message>
        <source>枠線の色(&amp;A)</source>
        <translation>Fr&amp;ame colour</translation>
    </message>
    <message>
        <source>間隔が大きすぎて画像の入る場所がありません。(このページでは %1 画素まで)</source>
        <translation>The gap leaves the pictures no room. (At most %1 pixels on this page)</translation>
    </message>
    <message>
        <source>余白が大きすぎて画像の入る場所がありません。(このページでは %1 画素まで)</source>
        <translation>The margin leaves the pictures no room. (At most %1 pixels on this page)</translation>
    </message>
    <message>
        <source>文字が大きすぎて画像の入る場所がありません。(このページでは %1 画素まで)</source>
        <translation>The text leaves the pictures no room. (At most %1 pixels on this page)</translation>
    </message>
    <message>
        <source>背景色「%1」がわかりません。#rrggbb の形か色の名前 (black, white など) で指定して下さい。</source>
        <translation>The background &quot;%1&quot; is not a colour. Give it as #rrggbb or as a colour name (black, white, …).</translation>
    </message>
    <message>
        <source>用紙「%1」がわかりません。</source>
        <translation>The paper &quot;%1&quot; is not known.</translation>
    </message>
    <message>
        <source>%1 を %2 dpi にすると %3 × %4 ピクセルになり、大きすぎて設定できません。(1 辺 %5 まで)</source>
        <translation>%1 at %2 dpi is %3 × %4 pixels, too large to set (at most %5 a side).</translation>
    </message>
    <message>
        <source>キャプションの行数(&amp;W)</source>
        <translation>Caption &amp;height in lines</translation>
    </message>
    <message>
        <source>フォント(&amp;Y)</source>
        <translation>Font famil&amp;y</translation>
    </message>
    <message>
        <source>フォント「%1」が見つかりません。</source>
        <translation>No installed font is called &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>フォント「%1」が見つかりません。近い名前: %2</source>
        <translation>No installed font is called &quot;%1&quot;. Close names: %2</translation>
    </message>
    <message>
        <source>文字の色(&amp;J)</source>
        <translation>Te&amp;xt colour</translation>
    </message>
    <message>
        <source>切り抜く位置(&amp;S)</source>
        <translation>Crop po&amp;sition</translation>
    </message>
    <message>
        <source>PDF のタイトル(&amp;H)</source>
        <translation>PDF docume&amp;nt title</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>被写体に合わせる</source>
        <translation>Keep the subject</translation>
    </message>
    <message>
        <source>{name} ファイル名&#x3000;{stem} 拡張子を除いた名前&#x3000;{folder} フォルダー名
{date} 撮影日時&#x3000;{n} 通し番号&#x3000;{page} ページ番号
{pages} 最終ページ&#x3000;{w} {h} 元の幅と高さ&#x3000;{today} 今日の日付
{camera} {lens} {exposure} {aperture} {iso} {title} {gps} など 撮影情報
{time} {duration} {codec} {video} 動画の情報</source>
        <translation>{name} file name   {stem} name without extension   {folder} folder name
{date} date taken   {n} running number   {page} page number
{pages} last page   {w} {h} original width and height   {today} today&apos;s date
{camera} {lens} {exposure} {aperture} {iso} {title} {gps} and more: photo details
{time} {duration} {codec} {video}: a video&apos;s details</translation>
    </message>
    <message>
        <source>「%1」を画素に直すには、解像度(dpi)か用紙を指定してください。</source>
        <translation>“%1” needs a resolution (dpi) or a paper to become pixels.</translation>
    </message>
    <message>
        <source>「%1」は %2 dpi で %3 画素を超えます。</source>
        <translation>“%1” is more than %3 pixels at %2 dpi.</translation>
    </message>
    <message>
        <source>動画のコマ数(&amp;Q)</source>
        <translation>Frames per video (&amp;Q)</translation>
    </message>
    <message>
        <source>代表の１コマ</source>
        <translation>One representative</translation>
    </message>
</context>
<context>
    <name>Papers</name>
    <message>
        <source>L判</source>
        <translation>L size</translation>
    </message>
    <message>
        <source>2L判</source>
        <translation>2L size</translation>
    </message>
    <message>
        <source>はがき</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5 (JIS)</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4 (JIS)</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
</context>
<context>
    <name>Pixquilt</name>
    <message>
        <source>画像の保存</source>
        <translation>Save page</translation>
    </message>
    <message>
        <source>この画像を保存しますか？</source>
        <translation>Save this page?</translation>
    </message>
    <message>
        <source>もう画像がありません｡この状態で画像を保存しますか？</source>
        <translation>No pictures left. Save the page as it is?</translation>
    </message>
    <message>
        <source>%1を上書保存しますか？</source>
        <translation>Overwrite %1?</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした｡
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞ番号が上限の 32767 に達しました｡ﾍﾟｰｼﾞをﾘｾｯﾄしてから続けて下さい｡</source>
        <translation>The page number has reached its limit of 32767. Reset the page before going on.</translation>
    </message>
    <message>
        <source>縦枚数 %1 × 横枚数 %2 は多すぎて設定できません｡(1ﾍﾟｰｼﾞ 32767 枚まで)</source>
        <translation>%1 rows × %2 columns is too many to set. (At most 32767 per page)</translation>
    </message>
    <message>
        <source>総画素 %1 × %2 の画像を作成するﾒﾓﾘが足りません｡</source>
        <translation>Not enough memory to create a page of %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞを保存するﾌｫﾙﾀﾞｰを選んで下さい</source>
        <translation>Choose the folder to save the page in</translation>
    </message>
    <message>
        <source>●上の黒いｳｲﾝﾄﾞｳに画像ﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい｡</source>
        <translation>● Drop picture files onto the black window above.</translation>
    </message>
    <message>
        <source>！！ｷｬﾝｾﾙﾎﾞﾀﾝが押されました。</source>
        <translation>!! The CANCEL button was pressed.</translation>
    </message>
    <message>
        <source>☆%1 を保存しています｡</source>
        <translation>☆ Saving %1.</translation>
    </message>
    <message>
        <source>！！読み込めないﾌｧｲﾙがありました: %1</source>
        <translation>!! Some files could not be read: %1</translation>
    </message>
    <message>
        <source>！！読み込めないﾌｧｲﾙがありました: %1 (%2)</source>
        <translation>!! Some files could not be read: %1 (%2)</translation>
    </message>
    <message>
        <source>！！読み込めないﾌｧｲﾙがありました: %1 ほか %2 件</source>
        <translation>!! Some files could not be read: %1 and %2 more</translation>
    </message>
    <message>
        <source>！！読み込めないﾌｧｲﾙがありました: %1 (%2) ほか %3 件</source>
        <translation>!! Some files could not be read: %1 (%2) and %3 more</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>height</translation>
    </message>
    <message>
        <source>総画素の%1を%2以上にして下さい｡</source>
        <translation>Set the page %1 to at least the number of %2.</translation>
    </message>
    <message>
        <source>横枚数</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>縦枚数</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>ｻﾑﾈｲﾙの%1を 1 以上にして下さい｡</source>
        <translation>Set the cell %1 to at least 1.</translation>
    </message>
    <message>
        <source>！！ｻﾑﾈｲﾙの%1が 0 なのでﾄﾞﾛｯﾌﾟできません｡</source>
        <translation>!! The cell %1 is 0, so nothing can be dropped. </translation>
    </message>
    <message>
        <source>総画素基準</source>
        <translation>By page size</translation>
    </message>
    <message>
        <source>ｻﾑﾈｲﾙ基準</source>
        <translation>By cell size</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙﾈｰﾑ「%1」にはﾌｫﾙﾀﾞの区切り(%2)が含まれているため､保存先のﾌｫﾙﾀﾞの外に書き込まれてしまいます｡</source>
        <translation>The file name &quot;%1&quot; holds a folder separator (%2), so the page would be written outside the save folder.</translation>
    </message>
    <message>
        <source>保存する範囲 %1 × %2 が画像 %3 × %4 に収まりません｡</source>
        <translation>The area to save, %1 × %2, does not fit in the page of %3 × %4.</translation>
    </message>
    <message>
        <source>現在のﾌｫﾙﾀﾞが見つからないため､相対ﾊﾟｽ「%1」の場所を決められません｡</source>
        <translation>The current folder cannot be found, so where the relative path &quot;%1&quot; leads cannot be decided.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙﾈｰﾑ「%1」はﾌｫﾙﾀﾞｰを指す名前のため使えません｡</source>
        <translation>The file name “%1” names a folder and cannot be used.</translation>
    </message>
    <message>
        <source>！！設定ﾌｧｲﾙの値が使えないため､既定値にしました: %1</source>
        <translation>!! Stored values that cannot be used were set to their defaults: %1</translation>
    </message>
    <message>
        <source>総画素 %1 × %2 (%3 画素)の画像は大きすぎて作成できません｡(1ﾍﾟｰｼﾞ %4 画素まで)</source>
        <translation>A page of %1 × %2 (%3 pixels) is too large to make. (At most %4 pixels a page)</translation>
    </message>
    <message numerus="yes">
        <source>！！読み込めないﾌｧｲﾙが %n 件ありました｡</source>
        <translation>
            <numerusform>!! %n file could not be read.</numerusform>
            <numerusform>!! %n files could not be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>！！ﾄﾞﾛｯﾌﾟを中止しました｡残りの %n ﾌｧｲﾙは置いていません｡</source>
        <translation>
            <numerusform>!! The drop was stopped. The remaining %n file was not placed.</numerusform>
            <numerusform>!! The drop was stopped. The remaining %n files were not placed.</numerusform>
        </translation>
    </message>
    <message>
        <source>このﾌﾟﾛｸﾞﾗﾑが書いたﾍﾟｰｼﾞのﾌｧｲﾙではありません｡</source>
        <translation>Not a page file this program wrote.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞのﾌｧｲﾙが途中で切れています｡</source>
        <translation>The page file is cut short.</translation>
    </message>
    <message>
        <source>ﾍﾟｰｼﾞのﾌｧｲﾙが壊れています｡</source>
        <translation>The page file is damaged.</translation>
    </message>
    <message numerus="yes">
        <source>前回保存されなかった %n ﾍﾟｰｼﾞを %1 に保存しました｡</source>
        <translation>
            <numerusform>Saved the %n page an earlier run left unsaved as %1.</numerusform>
            <numerusform>Saved the %n pages an earlier run left unsaved as %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回保存されなかった %n ﾍﾟｰｼﾞ(%1～%2)を今回の PDF の始めに入れます｡</source>
        <translation>
            <numerusform>The %n page an earlier run left unsaved (%1 to %2) begins this PDF.</numerusform>
            <numerusform>The %n pages an earlier run left unsaved (%1 to %2) begin this PDF.</numerusform>
        </translation>
    </message>
    <message>
        <source>！！前回の残りのﾍﾟｰｼﾞ %1 を読めないため飛ばしました｡
%2</source>
        <translation>!! Passed over %1, a page an earlier run left, as it cannot be read.
%2</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ﾌｧｲﾙが見つかりません｡</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙにｱｸｾｽする権限がありません｡</source>
        <translation>Permission to access the file was denied.</translation>
    </message>
    <message>
        <source>同じ名前のﾌｫﾙﾀﾞがあります｡</source>
        <translation>A folder of the same name exists.</translation>
    </message>
    <message>
        <source>ﾊﾟｽの途中にﾌｫﾙﾀﾞでないものがあります｡</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>読み取り専用のﾃﾞｨｽｸです｡</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名が長すぎます｡</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸの読み書きでｴﾗｰが起きました｡</source>
        <translation>An error occurred while reading or writing the disk.</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸの空き容量が足りません｡</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>ﾃﾞｨｽｸの使用量が上限(ｸｫｰﾀ)に達しました｡</source>
        <translation>The disk quota has been reached.</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞなので画像ﾌｧｲﾙではありません｡</source>
        <translation>Is a folder, not a picture file.</translation>
    </message>
    <message>
        <source>名前付きﾊﾟｲﾌﾟ(FIFO)なので画像ﾌｧｲﾙではありません｡</source>
        <translation>Is a named pipe (FIFO), not a picture file.</translation>
    </message>
    <message>
        <source>ｿｹｯﾄなので画像ﾌｧｲﾙではありません｡</source>
        <translation>Is a socket, not a picture file.</translation>
    </message>
    <message>
        <source>ﾃﾞﾊﾞｲｽなので画像ﾌｧｲﾙではありません｡</source>
        <translation>Is a device, not a picture file.</translation>
    </message>
    <message>
        <source>読み込み中にﾌｧｲﾙが変更されました｡</source>
        <translation>The file changed while it was being read.</translation>
    </message>
    <message>
        <source>画像が大きすぎます(%1 × %2 画素)｡</source>
        <translation>The image is too large (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>壊れたPNGﾌｧｲﾙです: %1 ﾁｬﾝｸの %2 ﾊﾞｲﾄがﾌｧｲﾙに収まっていません｡</source>
        <translation>Damaged PNG file: its %1 chunk declares %2 bytes, more than the file holds.</translation>
    </message>
    <message>
        <source>画像を展開するﾒﾓﾘが足りません｡</source>
        <translation>Not enough memory to decode the image.</translation>
    </message>
    <message>
        <source>保存する画像の大きさが 0 です｡</source>
        <translation>The page to save has a size of 0.</translation>
    </message>
    <message>
        <source>対応していない画像形式です｡</source>
        <translation>Unsupported image format.</translation>
    </message>
    <message>
        <source>画像ﾃﾞｰﾀを読み込めません｡</source>
        <translation>Unable to read the image data.</translation>
    </message>
    <message>
        <source>JPEGﾌｧｲﾙが途中で終わっています｡</source>
        <translation>Premature end of JPEG file.</translation>
    </message>
    <message>
        <source>JPEGﾌｧｲﾙではありません｡</source>
        <translation>Not a JPEG file.</translation>
    </message>
    <message>
        <source>JPEGﾃﾞｰﾀが壊れています｡</source>
        <translation>Corrupt JPEG data.</translation>
    </message>
    <message>
        <source>この画像の形式には対応していません: %1</source>
        <translation>Unsupported image format: %1</translation>
    </message>
    <message>
        <source>壊れた%1ﾌｧｲﾙです: %2</source>
        <translation>Damaged %1 file: %2</translation>
    </message>
    <message>
        <source>RAWﾌｧｲﾙに埋め込みのJPEGﾌﾟﾚﾋﾞｭｰがありません(RAWの現像には対応していません)｡</source>
        <translation>The RAW file has no embedded JPEG preview (RAW files are not developed).</translation>
    </message>
    <message>
        <source>画像が大きすぎます(%1 × %2 画素)｡この形式は全体を一度に展開するので､%3 MB(約 %4 ﾒｶﾞﾋﾟｸｾﾙ)までしか読めません｡</source>
        <translation>The picture is too large (%1 × %2 pixels). This format is decoded whole at once, so at most %3 MB (about %4 megapixels) can be read.</translation>
    </message>
    <message>
        <source>画像が大きすぎます(%1 × %2 画素)｡ﾌｧｲﾙのﾃﾞｰﾀにはそれだけの画素が入りません｡</source>
        <translation>The picture is too large (%1 × %2 pixels): the file&apos;s data cannot hold that many pixels.</translation>
    </message>
    <message>
        <source>%1ﾌｧｲﾙが途中で終わっています｡</source>
        <translation>The %1 file ends early.</translation>
    </message>
    <message>
        <source>SVGﾌｧｲﾙは文字を描ける実行でだけ読めます(ｳｨﾝﾄﾞｳか､ﾍﾟｰｼﾞに文字を入れる --batch)｡</source>
        <translation>SVG files are read only where text can be drawn: in the window, or a --batch run that puts text on its pages.</translation>
    </message>
    <message>
        <source>空のﾌｧｲﾙです(0 ﾊﾞｲﾄ)｡</source>
        <translation>The file is empty (0 bytes).</translation>
    </message>
    <message>
        <source>動画ﾌｧｲﾙとして読めません: %1</source>
        <translation>Cannot be read as a video file: %1</translation>
    </message>
    <message>
        <source>音声だけのﾌｧｲﾙで､映像がありません｡</source>
        <translation>The file holds only sound, no picture.</translation>
    </message>
    <message>
        <source>動画ﾌｧｲﾙに映像がありません｡</source>
        <translation>The video file has no picture track.</translation>
    </message>
    <message>
        <source>この動画の圧縮形式には対応していません: %1</source>
        <translation>This video codec is not supported: %1</translation>
    </message>
    <message>
        <source>壊れた動画ﾌｧｲﾙです: 映像を1ｺﾏも取り出せません(%1)｡</source>
        <translation>Damaged video file: not a single frame could be decoded (%1).</translation>
    </message>
    <message>
        <source>動画を %1 秒以内に読み終えられませんでした｡</source>
        <translation>The video could not be read within %1 seconds.</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>複数の画像ﾌｧｲﾙをｻﾑﾈｲﾙにして､ﾍﾟｰｼﾞにまとめます｡</source>
        <translation>Merges many image files into pages of thumbnails.</translation>
    </message>
    <message>
        <source>ｳｲﾝﾄﾞｳの言語: ja (日本語､省略時) または en (英語)｡選んだ言語は保存されます｡</source>
        <translation>The window&apos;s language: ja (Japanese, the default) or en (English); remembered.</translation>
    </message>
    <message>
        <source>ｳｲﾝﾄﾞｳを開かずにﾍﾟｰｼﾞを作成します｡そのｵﾌﾟｼｮﾝは &apos;pixquilt --batch --help&apos; で表示されます｡</source>
        <translation>Compose the pages without a window; &apos;pixquilt --batch --help&apos; lists its options.</translation>
    </message>
    <message>
        <source>ﾄﾞﾛｯﾌﾟしたときと同じように配置する画像ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰ｡</source>
        <translation>Pictures or folders to place, as if dropped.</translation>
    </message>
    <message>
        <source>--lang %1: ja または en を指定して下さい</source>
        <translation>--lang %1: expected ja or en</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞｰを監視し､届いた画像ﾌｧｲﾙを置いていきます(ﾌｧｲﾙ ▸ フォルダーを監視… と同じ)｡</source>
        <translation>Watch a folder and place the pictures that arrive in it (as File ▸ Watch Folder…).</translation>
    </message>
</context>
</TS>
