<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>drevanto::AskRoadStrip</name>
    <message>
        <source>莊問路</source>
        <translation>Banker Ask</translation>
    </message>
    <message>
        <source>閒問路</source>
        <translation>Player Ask</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 %5 %6 共 %7</source>
        <translation>%1 %2 %3 %4 %5 %6 Total %7</translation>
    </message>
    <message>
        <source>大眼仔</source>
        <translation>Big Eye Boy</translation>
    </message>
    <message>
        <source>小路</source>
        <translation>Small Road</translation>
    </message>
    <message>
        <source>「小強」路</source>
        <translation>Cockroach Pig</translation>
    </message>
</context>
<context>
    <name>drevanto::BeadPlate</name>
    <message>
        <source> %1 局 </source>
        <translation> %1 · </translation>
    </message>
    <message>
        <source>共 %1 局</source>
        <translation>%1 hands</translation>
    </message>
    <message>
        <source>最長連莊 %1</source>
        <translation>Longest Banker streak %1</translation>
    </message>
    <message>
        <source>最長連閒 %1</source>
        <translation>Longest Player streak %1</translation>
    </message>
</context>
<context>
    <name>drevanto::BeadPlateWindow</name>
    <message>
        <source>珠盤路</source>
        <translation>Bead Plate</translation>
    </message>
</context>
<context>
    <name>drevanto::ColorBox</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Money Green</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Sky Blue</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Medium Gray</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dark Red</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Light Red</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dark Blue</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Light Blue</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>Scroll bar</source>
        <translation>Scroll bar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Active caption</source>
        <translation>Active caption</translation>
    </message>
    <message>
        <source>Inactive caption</source>
        <translation>Inactive caption</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Window frame</source>
        <translation>Window frame</translation>
    </message>
    <message>
        <source>Menu text</source>
        <translation>Menu text</translation>
    </message>
    <message>
        <source>Window text</source>
        <translation>Window text</translation>
    </message>
    <message>
        <source>Caption text</source>
        <translation>Caption text</translation>
    </message>
    <message>
        <source>Active border</source>
        <translation>Active border</translation>
    </message>
    <message>
        <source>Inactive border</source>
        <translation>Inactive border</translation>
    </message>
    <message>
        <source>Application workspace</source>
        <translation>Application workspace</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Highlight text</source>
        <translation>Highlight text</translation>
    </message>
    <message>
        <source>Button face</source>
        <translation>Button face</translation>
    </message>
    <message>
        <source>Button shadow</source>
        <translation>Button shadow</translation>
    </message>
    <message>
        <source>Gray text</source>
        <translation>Gray text</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Button text</translation>
    </message>
    <message>
        <source>Inactive caption text</source>
        <translation>Inactive caption text</translation>
    </message>
    <message>
        <source>Button highlight</source>
        <translation>Button highlight</translation>
    </message>
    <message>
        <source>3D dark shadow</source>
        <translation>3D dark shadow</translation>
    </message>
    <message>
        <source>3D light</source>
        <translation>3D light</translation>
    </message>
    <message>
        <source>Info text</source>
        <translation>Info text</translation>
    </message>
    <message>
        <source>Info background</source>
        <translation>Info background</translation>
    </message>
    <message>
        <source>Hot light</source>
        <translation>Hot light</translation>
    </message>
    <message>
        <source>Gradient active caption</source>
        <translation>Gradient active caption</translation>
    </message>
    <message>
        <source>Gradient inactive caption</source>
        <translation>Gradient inactive caption</translation>
    </message>
    <message>
        <source>Menu highlight</source>
        <translation>Menu highlight</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menu bar</translation>
    </message>
</context>
<context>
    <name>drevanto::CurveLayout</name>
    <message>
        <source>累積純利</source>
        <translation>Net Total</translation>
    </message>
    <message>
        <source>局</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>新牌靴</source>
        <translation>New shoe</translation>
    </message>
</context>
<context>
    <name>drevanto::DamagedTotals</name>
    <message>
        <source>第 %1 局</source>
        <translation>hands %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>等</source>
        <translation> and more</translation>
    </message>
    <message>
        <source>累積利潤 %1、累積抽水 %2</source>
        <translation>Total Profit %1, Total Commission %2</translation>
    </message>
    <message>
        <source>「%1」%2</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>這份牌局紀錄已損壞：%1的累計不是數字，無法接著記錄下一手。
</source>
        <translation>This record is damaged: the totals in %1 are not numbers, so no further hand can be recorded.
</translation>
    </message>
    <message>
        <source>各局的下注與開出都完好：要照它們從開局的累計重新結算各局的利潤、抽水與累計嗎？</source>
        <translation>The stakes and results of every hand are intact. Settle the profit, commission and totals of every hand again from them, starting from the opening totals?</translation>
    </message>
    <message>
        <source>重新結算只改變畫面上的牌局，存檔時才寫入檔案。選「否」則照檔案開啟，</source>
        <translation>Settling again changes only the game on screen; the file is written only when you save. Choose No to open the file as it is; </translation>
    </message>
    <message>
        <source>可選一局完好的列，按「清除資料」帶入那一局的累計再繼續。</source>
        <translation>you can then choose an intact row and press Clear to carry its totals forward and go on.</translation>
    </message>
    <message>
        <source>可按「清除資料」帶入開局的累計（%1）再繼續。</source>
        <translation>you can then press Clear to carry the opening totals (%1) forward and go on.</translation>
    </message>
    <message>
        <source>選一局完好的列，按「清除資料」帶入那一局的累計，或開啟完整的檔案，即可繼續。</source>
        <translation>To go on, choose an intact row and press Clear to carry its totals forward, or open a complete file.</translation>
    </message>
    <message>
        <source>沒有一局的累計完好：按「清除資料」帶入開局的累計（%1），或開啟完整的檔案，即可繼續。</source>
        <translation>No hand has intact totals. To go on, press Clear to carry the opening totals (%1) forward, or open a complete file.</translation>
    </message>
    <message>
        <source>第 %1 局的累計不是數字，無法帶入；請選一局完好的列。</source>
        <translation>The totals of hand %1 are not numbers and cannot be carried forward; choose an intact row.</translation>
    </message>
    <message>
        <source>各局的累計都不是數字，將帶入開局的累計：%1</source>
        <translation>No hand has totals that are numbers; the opening totals will be carried forward: %1</translation>
    </message>
    <message>
        <source>將帶入第 %1 局的累計：%2</source>
        <translation>The totals of hand %1 will be carried forward: %2</translation>
    </message>
</context>
<context>
    <name>drevanto::Files</name>
    <message>
        <source>Big5 conversion is not available</source>
        <translation>Big5 conversion is not available</translation>
    </message>
    <message>
        <source>Too much text for one file</source>
        <translation>Too much text for one file</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Unable to read %1</translation>
    </message>
    <message>
        <source>「%1」不是牌局紀錄檔。</source>
        <translation>“%1” is not a record file</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Not a file</translation>
    </message>
</context>
<context>
    <name>drevanto::GameSession</name>
    <message>
        <source>這手牌多了補牌規則不發的牌</source>
        <translation>This hand has a card the drawing rules do not deal</translation>
    </message>
    <message>
        <source>這手牌還沒有按補牌規則發完</source>
        <translation>This hand is not complete under the drawing rules</translation>
    </message>
    <message>
        <source>這手牌的結果是%1，不能記為%2</source>
        <translation>These cards give %1, so the hand cannot be recorded as %2</translation>
    </message>
    <message>
        <source>牌靴裡已沒有 %1 可發</source>
        <translation>There is no %1 left in the shoe</translation>
    </message>
    <message>
        <source>這份牌局紀錄的下注或開出不完整，無法重新結算</source>
        <translation>The stakes or results of this record are incomplete, so it cannot be settled again</translation>
    </message>
    <message>
        <source>試算時不能換新牌靴</source>
        <translation>A new shoe cannot be started during a trial hand</translation>
    </message>
    <message>
        <source>試算時不能修改牌局</source>
        <translation>The record cannot be changed during a trial hand</translation>
    </message>
    <message>
        <source>第 %1 局不在這份紀錄裡</source>
        <translation>Hand %1 is not in this record</translation>
    </message>
    <message>
        <source>第 %1 局的結果不是莊、閒或和，不能重新結算</source>
        <translation>The result of hand %1 is not Banker, Player or Tie, so it cannot be settled again</translation>
    </message>
    <message>
        <source>第 %1 局的下注金額超出範圍</source>
        <translation>The stakes of hand %1 are out of range</translation>
    </message>
</context>
<context>
    <name>drevanto::GameViews</name>
    <message>
        <source>珠盤路…</source>
        <translation>Bead Plate…</translation>
    </message>
    <message>
        <source>淨利走勢圖…</source>
        <translation>Net Profit Chart…</translation>
    </message>
    <message>
        <source>牌靴…</source>
        <translation>Shoe…</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>匯出牌靴(&amp;E)…</source>
        <translation>&amp;Export Shoe…</translation>
    </message>
    <message>
        <source>匯出機率(&amp;O)…</source>
        <translation>Export &amp;Odds…</translation>
    </message>
</context>
<context>
    <name>drevanto::HandCorrections</name>
    <message>
        <source>復原修改</source>
        <translation>Undo Change</translation>
    </message>
    <message>
        <source>修改這一局(&amp;E)…</source>
        <translation>&amp;Edit This Hand…</translation>
    </message>
    <message>
        <source>在這一局之前插入(&amp;I)…</source>
        <translation>&amp;Insert a Hand Before This One…</translation>
    </message>
    <message>
        <source>刪除這一局(&amp;D)</source>
        <translation>&amp;Delete This Hand</translation>
    </message>
    <message>
        <source>刪除第 %1 局？其後各局將重新結算。</source>
        <translation>Delete hand %1? The hands after it will be settled again.</translation>
    </message>
</context>
<context>
    <name>drevanto::HandDialog</name>
    <message>
        <source>開出：</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>莊(&amp;B)</source>
        <translation>&amp;Banker</translation>
    </message>
    <message>
        <source>閒(&amp;P)</source>
        <translation>&amp;Player</translation>
    </message>
    <message>
        <source>和(&amp;T)</source>
        <translation>&amp;Tie</translation>
    </message>
    <message>
        <source>買莊(&amp;1)</source>
        <translation>Banker bet (&amp;1)</translation>
    </message>
    <message>
        <source>買閒(&amp;2)</source>
        <translation>Player bet (&amp;2)</translation>
    </message>
    <message>
        <source>買和(&amp;3)</source>
        <translation>Tie bet (&amp;3)</translation>
    </message>
    <message>
        <source>標記：</source>
        <translation>Marks:</translation>
    </message>
    <message>
        <source>莊對(&amp;Z)</source>
        <translation>Banker pair (&amp;Z)</translation>
    </message>
    <message>
        <source>閒對(&amp;X)</source>
        <translation>Player pair (&amp;X)</translation>
    </message>
    <message>
        <source>天牌(&amp;N)</source>
        <translation>&amp;Natural</translation>
    </message>
    <message>
        <source>牌(&amp;C)：</source>
        <translation>&amp;Cards:</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改第 %1 局</source>
        <translation>Change Hand %1</translation>
    </message>
    <message>
        <source>在第 %1 局之前插入</source>
        <translation>Insert Before Hand %1</translation>
    </message>
    <message>
        <source>閒：%1（%2點）&#x3000;莊：%3（%4點）</source>
        <translation>Player: %1 (%2)&#x3000;Banker: %3 (%4)</translation>
    </message>
    <message>
        <source>和局</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>%1贏</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>發牌中…</source>
        <translation>Dealing…</translation>
    </message>
    <message>
        <source>沒有牌：依發牌順序輸入閒、莊、閒、莊、補牌</source>
        <translation>No cards: type them as dealt (Player, Banker, Player, Banker, draws)</translation>
    </message>
    <message>
        <source>請選擇這一局開出莊、閒或和</source>
        <translation>Choose whether this hand was Banker, Player or Tie</translation>
    </message>
    <message>
        <source>下注買莊的金額不能少於零</source>
        <translation>The Banker bet cannot be less than zero</translation>
    </message>
    <message>
        <source>下注買閒的金額不能少於零</source>
        <translation>The Player bet cannot be less than zero</translation>
    </message>
    <message>
        <source>下注買和的金額不能少於零</source>
        <translation>The Tie bet cannot be less than zero</translation>
    </message>
</context>
<context>
    <name>drevanto::HandEntry</name>
    <message>
        <source>已有天牌，不再補牌</source>
        <translation>A natural: no more cards are drawn</translation>
    </message>
    <message>
        <source>閒家6或7點不補牌，莊家也不補牌</source>
        <translation>Player stands on 6 or 7, and so does Banker</translation>
    </message>
    <message>
        <source>依補牌規則莊家不補牌</source>
        <translation>Banker stands under the drawing rules</translation>
    </message>
    <message>
        <source>這手牌已發完</source>
        <translation>This hand is complete</translation>
    </message>
    <message>
        <source>牌靴已無牌可補完這手牌；請按開出的結果記錄，這幾張牌不會記入</source>
        <translation>The shoe has too few cards left to complete this hand; record it with its result button, without these cards</translation>
    </message>
    <message>
        <source>這手牌還沒有發完</source>
        <translation>This hand is not fully dealt yet</translation>
    </message>
    <message>
        <source>牌靴已無牌可補完這手牌，輸入的 %1 張牌不會隨這手記錄，仍留在牌靴中</source>
        <translation>The shoe has too few cards left to complete this hand: the %1 cards typed will not be recorded with it and stay counted in the shoe</translation>
    </message>
</context>
<context>
    <name>drevanto::JournalNote</name>
    <message>
        <source>恢復紀錄無法保存（資料夾無法寫入），恢復的牌局存檔前不會保留</source>
        <translation>The recovery journal cannot be kept (its folder cannot be written): a recovered game is not kept until it is saved</translation>
    </message>
    <message>
        <source>恢復紀錄無法保存（資料夾無法寫入），本次不保留未存檔的牌局</source>
        <translation>The recovery journal cannot be kept (its folder cannot be written): unsaved hands are not kept this time</translation>
    </message>
    <message>
        <source>恢復紀錄無法寫入（磁碟已滿或無法寫入），請先存檔；磁碟有空間後會自動恢復保存</source>
        <translation>The recovery journal cannot be written (the disk is full or cannot be written): save the game; the journal resumes once the disk has room</translation>
    </message>
</context>
<context>
    <name>drevanto::Ledger</name>
    <message>
        <source>利潤</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>累積純利</source>
        <translation>Net Total</translation>
    </message>
    <message>
        <source>買莊</source>
        <translation>Banker</translation>
    </message>
    <message>
        <source>買閒</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>買和</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>開出</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>抽水</source>
        <translation>Comm.</translation>
    </message>
    <message>
        <source>累積抽水</source>
        <translation>Tot. Comm.</translation>
    </message>
    <message>
        <source>累積利潤</source>
        <translation>Tot. Profit</translation>
    </message>
</context>
<context>
    <name>drevanto::MessageBoxPrompter</name>
    <message>
        <source>存檔</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不存檔</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>drevanto::Outcome</name>
    <message>
        <source>莊</source>
        <translation>Banker</translation>
    </message>
    <message>
        <source>閒</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>莊對</source>
        <translation>Banker Pair</translation>
    </message>
    <message>
        <source>閒對</source>
        <translation>Player Pair</translation>
    </message>
    <message>
        <source>天牌</source>
        <translation>Natural</translation>
    </message>
</context>
<context>
    <name>drevanto::PictureMenu</name>
    <message>
        <source>另存圖片…</source>
        <translation>Save Picture As…</translation>
    </message>
    <message>
        <source>複製圖片</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>長龍轉彎(&amp;L)</source>
        <translation>Turn &amp;Long Dragons</translation>
    </message>
</context>
<context>
    <name>drevanto::ProfitCurveWindow</name>
    <message>
        <source>淨利走勢圖</source>
        <translation>Net Profit Chart</translation>
    </message>
    <message>
        <source>承上&#x3000;累積純利 </source>
        <translation>Carried forward&#x3000;Net Total </translation>
    </message>
    <message>
        <source>第 %1 局&#x3000;累積純利 </source>
        <translation>Hand %1&#x3000;Net Total </translation>
    </message>
</context>
<context>
    <name>drevanto::QtFileDialogs</name>
    <message>
        <source>百家樂檔案 (*.BAC)</source>
        <translation>Baccarat records (*.BAC)</translation>
    </message>
    <message>
        <source>PNG 圖片 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>CSV 檔案 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>drevanto::QtPrinter</name>
    <message>
        <source>The printer cannot print in landscape orientation</source>
        <translation>The printer cannot print in landscape orientation</translation>
    </message>
    <message>
        <source>The printer is already printing</source>
        <translation>The printer is already printing</translation>
    </message>
    <message>
        <source>The printer could not start the document</source>
        <translation>The printer could not start the document</translation>
    </message>
    <message>
        <source>The printer is not printing</source>
        <translation>The printer is not printing</translation>
    </message>
    <message>
        <source>The printer could not start a new page</source>
        <translation>The printer could not start a new page</translation>
    </message>
    <message>
        <source>The printer could not finish the document</source>
        <translation>The printer could not finish the document</translation>
    </message>
</context>
<context>
    <name>drevanto::RecoveryOffers</name>
    <message>
        <source>捨棄這 %1 手？此後無法恢復。</source>
        <translation>Discard these %1 hands? They cannot be recovered afterwards.</translation>
    </message>
</context>
<context>
    <name>drevanto::RecoveryStrip</name>
    <message>
        <source>恢復(&amp;R)</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>捨棄(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>恢復上次未存檔的牌局（%1 手）</source>
        <translation>Recover the game left unsaved last time (%1 hands)</translation>
    </message>
    <message>
        <source>；其後的紀錄已損壞，無法讀取</source>
        <translation>; the rest of its journal is damaged and cannot be read</translation>
    </message>
    <message>
        <source>剛才的牌局（%1 手）尚未存檔</source>
        <translation>The game on show before (%1 hands) is not saved</translation>
    </message>
    <message>
        <source>上次未存檔的牌局已損壞，無法恢復</source>
        <translation>The game left unsaved last time is damaged and cannot be recovered</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>drevanto::Settlement</name>
    <message>
        <source>下注金額:<byte value="xd"/>
莊:%1<byte value="xd"/>
閒:%2
和:%3<byte value="xd"/></source>
        <translation>Stakes:<byte value="xd"/>
Banker: %1<byte value="xd"/>
Player: %2
Tie: %3<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>drevanto::ShoeWindow</name>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>%1：%2&#x3000;（%3點）</source>
        <translation>%1: %2&#x3000;(%3)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>&#x3000;有利</source>
        <translation>&#x3000;favourable</translation>
    </message>
    <message>
        <source>牌靴</source>
        <translation>Shoe</translation>
    </message>
    <message>
        <source> 副牌</source>
        <translation> decks</translation>
    </message>
    <message>
        <source>新牌靴的副數；本靴還沒發牌時也用於本靴</source>
        <translation>Decks in a new shoe; also in this shoe while no card has been dealt from it</translation>
    </message>
    <message>
        <source>新牌靴</source>
        <translation>New Shoe</translation>
    </message>
    <message>
        <source>退牌</source>
        <translation>Take Back</translation>
    </message>
    <message>
        <source>燒牌</source>
        <translation>Burn</translation>
    </message>
    <message>
        <source>按下時，輸入的牌是亮出的燒牌，離開牌靴而不屬於任何一手</source>
        <translation>While this is pressed, the cards typed are burned cards: they leave the shoe and belong to no hand</translation>
    </message>
    <message>
        <source>下一手</source>
        <translation>Next hand</translation>
    </message>
    <message>
        <source>機率</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>每注 100 的期望</source>
        <translation>Expectation per 100</translation>
    </message>
    <message>
        <source>所下注碼的期望</source>
        <translation>Expectation of the bets entered</translation>
    </message>
    <message>
        <source>牌靴剩餘不足一手</source>
        <translation>Too few cards left in the shoe for a hand</translation>
    </message>
    <message>
        <source>%1 的牌序無法成局</source>
        <translation>%1 of the orders cannot complete a hand</translation>
    </message>
    <message>
        <source>本靴有 %1 手未記牌，其牌不計</source>
        <translation>%1 hands of this shoe have no cards recorded; their cards are not counted</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>第 %1 靴&#x3000;%2 副牌</source>
        <translation>Shoe %1&#x3000;%2 decks</translation>
    </message>
    <message>
        <source>第 %1 靴</source>
        <translation>Shoe %1</translation>
    </message>
    <message>
        <source>新牌靴 </source>
        <translation>New shoe: </translation>
    </message>
    <message>
        <source>剩餘 %1 張&#x3000;</source>
        <translation>%1 cards left&#x3000;</translation>
    </message>
    <message>
        <source>閒</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>莊</source>
        <translation>Banker</translation>
    </message>
    <message>
        <source>和局</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>%1贏</source>
        <translation>%1 wins</translation>
    </message>
    <message>
        <source>&#x3000;（Enter 記錄）</source>
        <translation>&#x3000;(Enter records it)</translation>
    </message>
    <message>
        <source>請依發牌順序輸入：閒、莊、閒、莊、補牌</source>
        <translation>Type the cards as dealt: Player, Banker, Player, Banker, draws</translation>
    </message>
    <message>
        <source>發牌中…</source>
        <translation>Dealing…</translation>
    </message>
    <message>
        <source>下一手未選標記</source>
        <translation>No marks for the next hand</translation>
    </message>
    <message>
        <source>下一手已選：</source>
        <translation>Next hand marked: </translation>
    </message>
    <message>
        <source>本靴無燒牌</source>
        <translation>No burned cards in this shoe</translation>
    </message>
    <message>
        <source>燒牌：</source>
        <translation>Burned: </translation>
    </message>
</context>
<context>
    <name>drevanto::TMainForm</name>
    <message>
        <source>牌局尚未存檔，關閉前要存檔嗎？</source>
        <translation>The game has not been saved. Save it before closing?</translation>
    </message>
    <message>
        <source>「%1」的變更尚未存檔，關閉前要存檔嗎？</source>
        <translation>The changes to “%1” have not been saved. Save them before closing?</translation>
    </message>
    <message>
        <source>下注買莊的金額不能少於零</source>
        <translation>The Banker bet cannot be less than zero</translation>
    </message>
    <message>
        <source>下注買閒的金額不能少於零</source>
        <translation>The Player bet cannot be less than zero</translation>
    </message>
    <message>
        <source>下注買和的金額不能少於零</source>
        <translation>The Tie bet cannot be less than zero</translation>
    </message>
    <message>
        <source>確定再回一步?</source>
        <translation>Step back another hand?</translation>
    </message>
    <message>
        <source>確定清除所有資料?</source>
        <translation>Clear all data?</translation>
    </message>
    <message>
        <source>試路中不能記錄，請先按試路完畢</source>
        <translation>No hand can be recorded during a trial; press End Trial first</translation>
    </message>
    <message>
        <source>確定換新牌靴?</source>
        <translation>Start a new shoe?</translation>
    </message>
    <message>
        <source>牌靴資料有 %1 項與牌局不符，已略去；牌局與帳目照檔案開啟</source>
        <translation>%1 items of the shoe data did not match the game and were set aside; the game and the ledger open as the file has them</translation>
    </message>
    <message>
        <source>大路</source>
        <translation>Big Road</translation>
    </message>
    <message>
        <source>大眼仔</source>
        <translation>Big Eye Boy</translation>
    </message>
    <message>
        <source>小路</source>
        <translation>Small Road</translation>
    </message>
    <message>
        <source>「小強」路</source>
        <translation>Cockroach Pig</translation>
    </message>
    <message>
        <source>下注</source>
        <translation>Stakes</translation>
    </message>
    <message>
        <source>莊</source>
        <translation>B</translation>
    </message>
    <message>
        <source>閒</source>
        <translation>P</translation>
    </message>
    <message>
        <source>和</source>
        <translation>T</translation>
    </message>
    <message>
        <source>開出結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>莊(&amp;B)</source>
        <translation>&amp;Banker</translation>
    </message>
    <message>
        <source>閒(&amp;P)</source>
        <translation>&amp;Player</translation>
    </message>
    <message>
        <source>和(&amp;T)</source>
        <translation>&amp;Tie</translation>
    </message>
    <message>
        <source>回一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>清除資料(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>利潤</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>上鋪利潤</source>
        <translation>Carried Profit</translation>
    </message>
    <message>
        <source>上鋪抽水</source>
        <translation>Carried Comm.</translation>
    </message>
    <message>
        <source>累積利潤</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>累積抽水</source>
        <translation>Comm.</translation>
    </message>
    <message>
        <source>累積純利</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>系統</source>
        <translation>System</translation>
    </message>
    <message>
        <source>存檔</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開啟舊檔</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>列印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>使用格線</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>試路</source>
        <translation>Trial</translation>
    </message>
    <message>
        <source>試莊</source>
        <translation>Try B</translation>
    </message>
    <message>
        <source>試閒</source>
        <translation>Try P</translation>
    </message>
    <message>
        <source>試路完畢</source>
        <translation>End Trial</translation>
    </message>
    <message>
        <source>匯出 CSV…</source>
        <translation>Export CSV…</translation>
    </message>
</context>
<context>
    <name>drevanto::TSetupDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>開莊顏色</source>
        <translation>Banker</translation>
    </message>
    <message>
        <source>開莊顏色(贏)</source>
        <translation>Banker (win)</translation>
    </message>
    <message>
        <source>開莊顏色(輸)</source>
        <translation>Banker (loss)</translation>
    </message>
    <message>
        <source>開閒顏色</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>開閒顏色(贏)</source>
        <translation>Player (win)</translation>
    </message>
    <message>
        <source>開閒顏色(輸)</source>
        <translation>Player (loss)</translation>
    </message>
    <message>
        <source>買莊注碼</source>
        <translation>Banker bets</translation>
    </message>
    <message>
        <source>買閒注碼</source>
        <translation>Player bets</translation>
    </message>
    <message>
        <source>買和注碼</source>
        <translation>Tie bets</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
