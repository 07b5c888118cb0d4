-- A second row of the selected data set, after it in walk order: the walk stops at the first, so
-- only the tax settings, which read every row of the data set, meet the broken amount basis.
INSERT INTO data_set (walk_order, data_id, data_no, company_name, period_start, period_end,
                      amount_basis_flag)
  VALUES (2, 'D001', 2, 'ABC商事', 20190401, 20200331, 'yes');
