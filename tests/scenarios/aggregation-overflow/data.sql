-- The cash account's opening balance and April together reach 10^18 ten-thousandths of a yen.
UPDATE account_amount SET debit = 600000000000000000, credit = 0
  WHERE data_id = 'D001' AND seq = 1 AND amount_set = 0 AND slot IN (0, 1);
