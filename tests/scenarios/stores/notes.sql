-- Saved statements that use notes (InputMode 1, Note 1): group 1 shown, group 2 hidden by its
-- display flag although its item is marked shown.
INSERT INTO statement_text (data_id, kind, body) VALUES
  ('D001', 100, 'InputMode=1' || char(13) || char(10) || '[Note_01]' || char(13) || char(10) || 'Disp=1' || char(13) || char(10) || '[Note_02]' || char(13) || char(10) || 'Disp=0' || char(13) || char(10)),
  ('D001', 0, 'Note=1' || char(13) || char(10)),
  ('D001', 1000, '<ID>1000010' || char(13) || char(10) || '<Name>継続企業の前提</Name>' || char(13) || char(10) || '<Kind>0</Kind>' || char(13) || char(10) || '<Disp>1</Disp>' || char(13) || char(10) || '<Value>' || char(13) || char(10) || '<Line>継続企業の前提に関する注記はありません。' || char(13) || char(10) || '<Line>R&amp;D費用 &lt;注&gt;</Line>' || char(13) || char(10) || '<ID>1010010' || char(13) || char(10) || '<Name>重要な会計方針</Name>' || char(13) || char(10) || '<Kind>0</Kind>' || char(13) || char(10) || '<Disp>1</Disp>' || char(13) || char(10) || '<Value>' || char(13) || char(10) || '<Line>group 1 is hidden by its display flag' || char(13) || char(10));
