-- The accounts replaced by a view that counts without end: read, it would never finish.
DROP TABLE account;
CREATE VIEW account AS
  WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n)
  SELECT 'D001' AS data_id, x AS seq, x AS account_code, '現金' AS formal_name, '' AS second_name,
         0 AS status, 1 AS balance_side, 2156400640 AS nature_code
  FROM n;
