-- The benchmark's company: the small company's user, settings and notes with :accounts accounts
-- whose postings spread over every statement's categories. Every account has all fifteen slots
-- of both amount sets and names longer than the report keeps. Run by the sqlite3 tool after
-- `.parameter set :accounts N` on a store made from `quorvel-host schema`.
INSERT INTO host_setting (key, value) VALUES
  ('current_user', 'USER01'), ('app_folder_0', 'C:\out\'), ('app_folder_1', 'C:\settings\');
INSERT INTO user_selection (user_id, selected_no1, selected_no2) VALUES ('USER01', 1, 1);
INSERT INTO data_set (walk_order, data_id, data_no, company_name, period_start, period_end,
                      manufacturing_cost_flag, period15_flag, intro_month, company_law_flag)
  VALUES (1, 'D001', 1, '株式会社ベンチ製造', 20190401, 20200331, 1, 0, 0, 1);
-- Posting natures of every item list and the equity columns.
CREATE TEMP TABLE nature (n INTEGER PRIMARY KEY, code INTEGER NOT NULL);
INSERT INTO nature (code) VALUES
  (0x80880100), (0x80848100), (0x80844100), (0x80842100), (0x80820100), (0x80480100),
  (0x80440100), (0x80288000), (0x80281040), (0x80281048), (0x80280800), (0x40888100),
  (0x40884100), (0x40882100), (0x40848100), (0x40844100), (0x40480100), (0x40440100),
  (0x40200100), (0x20800100), (0x20400100), (0x20200100), (0x20108100), (0x20102100);
WITH RECURSIVE seq(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM seq WHERE s < :accounts)
INSERT INTO account (data_id, seq, account_code, formal_name, second_name, status, balance_side,
                     nature_code)
  SELECT 'D001', s, 1000000 + s, '売掛金（取引先別補助科目）第' || s || '号口座',
         '補助科目名称その' || s, 0, (code >> 31) & 1, code
  FROM seq JOIN nature ON nature.n = 1 + s % 24;
-- The year's net income, which the equity statement's retained earnings column needs.
INSERT INTO account VALUES ('D001', 0, 9990000, '当期純利益', '', 2, 0, 0x40200040);
WITH RECURSIVE seq(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM seq WHERE s < :accounts),
  amount_set(a) AS (VALUES (0), (1)),
  slot(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM slot WHERE n < 14)
INSERT INTO account_amount (data_id, seq, amount_set, slot, debit, credit)
  SELECT 'D001', s, a, n, (s % 997) * 10000 + n * 1234 + a, (s % 991) * 10000 + n * 567
  FROM seq, amount_set, slot;
DROP TABLE nature;
